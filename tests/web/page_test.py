"""The page in headless Chromium, against the native program.

For a table of questions the page's answer is byte for byte what the native
knurl prints, refusals included; the form builds the questions typed into
it, from the keyboard alone too; at 360 x 640 nothing scrolls sideways and
every control is a touch target; the console stays quiet and nothing goes to
the network; axe-core finds no violation; the page is one file under 300 KB.
It takes the README's screenshot and measures the figures the README gives.

Chromium and ChromeDriver are found on PATH (chromium, chromedriver) or in
KNURL_CHROMIUM and KNURL_CHROMEDRIVER.
"""

import argparse
import functools
import http.server
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.parse

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

OPTS = None  # the command line: --page, --native, --axe, --shot, --figures

# The questions, by theme, each with the field whose group a refusal must
# show beside (None where only the answer's line is checked: the message
# names no field, or names one that later planners may name differently).
QUESTIONS = {
    "each pitch form": [
        (["--wheel", "0.625", "--teeth", "40", "0.87"], None),
        (["0.75", "36", "1.3"], None),
        (["--tpi", "25", "--tol", "0.002in", "0.75"], None),
        (["--dp", "128", "5/8"], None),
        (["--pitch", "0.8mm", "19mm"], None),
        (["--mm", "--pitch", "1.2", "25"], None),
    ],
    "helix and swivel": [
        (["--dp", "96", "--helix", "30", "1/2"], None),
        (["--tpi", "25", "--helix", "30", "--tol", "0.002in", "0.75"], None),
        (["--tpi", "30", "--swivel", "30", "1"], None),
        (["--tpi", "30", "--swivel", "30", "--helix", "30", "1"], None),
        (["--wheel", "0.625", "--teeth", "40", "--helix", "30", "1"], "helix"),
        (["--tpi", "25", "--helix", "90", "1"], "helix"),
    ],
    "range": [
        (["--mm", "--pitch", "1.2mm", "--helix", "30", "--range", "24:26"], None),
        (["--dp", "160", "--range", "1:63"], None),  # 9,922 lines
        (["--tpi", "25", "--range", "1:1.001"], None),
        (["--pitch", "0.0001", "--range", "1:1000"], "min"),
        (["--tpi", "25", "--range", "2:1"], "min"),
    ],
    "growth and tolerance": [
        (["--dp", "128", "--growth", "0.003", "5/8"], None),
        (["--dp", "128", "--growth", "1", "5/8"], "growth"),
        (["--tpi", "25", "--tol", "5%", "0.75"], None),
        (["--tpi", "25", "--tol", "101%", "0.75"], "tol"),
    ],
    "units and fractions": [
        (["--in", "--dp", "96", "19mm"], None),
        (["--in", "--mm", "--dp", "96", "1"], "units"),
        (["--tpi", "25", "1-1/4"], None),
        (["--mm", "--tpi", "25", "3/4"], "blank"),
    ],
    "which, identify and allowance": [
        (["--which", "0.75"], None),
        (["--which", "19mm", "--tpi", "25"], None),  # the refused field is hidden for --which
        (["--which", "3/4", "--tol", "2%"], None),
        (["--identify", "--helix", "30", "--spacing", "0.4in", "--over", "10"], None),
        (["--dp", "160", "--swivel", "30", "1"], None),
        (["--tpi", "20", "--growth", "0.01", "--tol", "xyz", "1"], "tol"),
        (["--identify", "--wheel", "0.625", "--teeth", "40"], None),
        (["--identify", "--crests", "51", "0.75"], None),
        (["--identify", "--spacing", "10.1mm", "--over", "8"], None),
        (["--wheel", "0.625", "--teeth", "40", "--allow", "0.002", "0.87"], None),
    ],
    "refusals and odd bytes": [
        (["--pitch", "0.8cm", "1"], "pitch"),
        (["--tpi", "25", "--tpi", "30", "1"], "tpi"),
        (["--tpi", "\x1b[31m", "1"], "tpi"),
        (["--tpi", "\u00bd", "1"], "tpi"),
        (["--tpi", "25", "x" * 60], "blank"),
        (["--tpi", "25"], "blank"),
        (["1", "2"], "blank"),
        (["--dp"], None),
        (["-x", "1"], None),
        (["--t", "5", "1"], None),
        (["--tp", "25", "1"], None),
        (["--tpi=25", "1"], None),
        (["--help"], None),
        (["--version"], None),
    ],
}

# The README's example fragment, as a person would type it.
EXAMPLE = "--dp%2096%20--helix%2030%201/2"
EXAMPLE_WORDS = ["--dp", "96", "--helix", "30", "1/2"]


def fragment(words):
    """The URL fragment for an argument vector: each word URL-encoded, blanks between."""
    return "%20".join(urllib.parse.quote(w, safe="") for w in words)


def native(words):
    """What the native knurl writes for words: (stdout, stderr, status)."""
    r = subprocess.run([OPTS.native] + words, capture_output=True, check=False)
    return r.stdout.decode(), r.stderr.decode(), r.returncode


def found(setting, *names):
    """A program from the environment's setting, else the first of names on PATH."""
    path = os.environ.get(setting) or next(filter(None, map(shutil.which, names)), None)
    if not path:
        raise RuntimeError(f"no {names[0]}: put it on PATH or set {setting}")
    return path


class Page(unittest.TestCase):
    """One headless Chromium for every test; its logs are read after each."""

    @classmethod
    def setUpClass(cls):
        options = webdriver.ChromeOptions()
        options.binary_location = found("KNURL_CHROMIUM", "chromium", "chromium-browser", "google-chrome")
        cls.profile = tempfile.mkdtemp()
        for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--user-data-dir=" + cls.profile):
            options.add_argument(flag)
        # Chromium will not start as root without it; users are not root.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
        service = Service(executable_path=found("KNURL_CHROMEDRIVER", "chromedriver"))
        cls.d = webdriver.Chrome(service=service, options=options)
        cls.url = "file://" + urllib.parse.quote(os.path.abspath(OPTS.page))
        cls.allowed = ("file:", "data:")
        cls.d.get("about:blank")
        cls.drain()

    @classmethod
    def tearDownClass(cls):
        cls.d.quit()
        shutil.rmtree(cls.profile, ignore_errors=True)

    @classmethod
    def drain(cls):
        """The console's warnings and errors, and the requests made, since last asked."""
        said = [e for e in cls.d.get_log("browser") if e["level"] in ("WARNING", "SEVERE")]
        asked = []
        for e in cls.d.get_log("performance"):
            m = json.loads(e["message"])["message"]
            if m["method"] == "Network.requestWillBeSent":
                asked.append(m["params"]["request"]["url"])
        return said, asked

    def tearDown(self):
        # Whatever a test did, the console stayed quiet and nothing was
        # fetched from anywhere but the page itself.
        said, asked = self.drain()
        self.assertEqual(said, [], "the console showed warnings or errors")
        outside = [u for u in asked if not u.startswith(self.allowed)]
        self.assertEqual(outside, [], "the page made requests")

    # Helpers.

    def js(self, script, *args):
        return self.d.execute_script(script, *args)

    def load(self, frag="", url=None):
        """Opens the page afresh, with frag as its fragment, and waits for its first answer."""
        self.d.get((url or self.url) + ("#" + frag if frag else ""))
        WebDriverWait(self.d, 30).until(lambda d: d.execute_script(
            "return document.body.hasAttribute('data-ready')"))

    def ask(self, words):
        """Puts words in the fragment of the open page and waits for their answer."""
        self.js("location.hash = arguments[0]", fragment(words))
        WebDriverWait(self.d, 30).until(lambda d: d.execute_script(
            "return knurl.last && knurl.last.words") == words)

    def shown(self):
        """What the page shows: the answer's text, the status, all of standard
        error, and the refusal's line under the answer."""
        return self.js("""
            var a = document.getElementById('answer'), r = document.getElementById('refusal');
            return { out: a.textContent, status: Number(a.getAttribute('data-status')),
                     err: knurl.last.err, line: r.hidden ? '' : r.textContent };""")

    def beside(self, group):
        """The refusal's line shown beside the field of group, '' if none."""
        return self.js("""
            var g = document.querySelector('[data-group=' + arguments[0] + ']');
            var why = g && g.querySelector('.why');
            return g && !g.hidden && why && !why.hidden ? why.textContent : '';""", group)

    def words(self):
        """The argument vector in the page's URL, split at blanks and decoded."""
        frag = self.js("return location.hash.slice(1)")
        return [urllib.parse.unquote(w) for w in re.split(r"(?:%20|\s)+", frag) if w]

    def same_as_native(self, words):
        out, err, status = native(words)
        got = self.shown()
        self.assertEqual(got["out"], out)
        self.assertEqual(got["status"], status)
        self.assertEqual(got["err"], err)
        self.assertEqual(got["line"], err.split("\n")[0])
        return err

    def keys(self, *keys):
        ActionChains(self.d).send_keys(*keys).perform()

    def tab_to(self, test):
        """Presses Tab until the focused element passes test(id, name): it is reachable by keyboard."""
        for _ in range(80):
            self.keys(Keys.TAB)
            if test(*self.js("var e = document.activeElement; return [e.id, e.name || ''];")):
                return
        self.fail("Tab never reached the field")

    def type_into(self, id_, text):
        """Tabs to the field id_, replaces its text by typing."""
        self.tab_to(lambda i, n: i == id_)
        self.keys(Keys.CONTROL, "a")
        self.keys(Keys.BACKSPACE)
        self.keys(text)

    def phone(self, width=360, height=640, dark=False):
        self.d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": True})
        self.d.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": [
            {"name": "prefers-color-scheme", "value": "dark" if dark else "light"}]})

    def desktop(self):
        self.d.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        self.d.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})

    @functools.cached_property
    def axe_source(self):
        with open(OPTS.axe, encoding="utf-8") as f:
            return f.read()

    def violations(self):
        """axe-core's violations on the page as it stands, run inside it."""
        if not self.js("return typeof axe === 'object'"):
            self.js(self.axe_source)
        self.d.set_script_timeout(60)
        return self.d.execute_async_script("""
            var done = arguments[arguments.length - 1];
            axe.run(document, { resultTypes: ['violations'] })
               .then(function (r) { done(r.violations.map(function (v) {
                   return v.id + ': ' + v.help + ' at ' + v.nodes.map(function (n) { return n.target.join(' '); }).join(', ');
               })); })
               .catch(function (e) { done(['axe failed: ' + e]); });""")

    # The tests.

    def test_answers_are_the_command_lines_bytes(self):
        self.load(EXAMPLE)
        self.assertEqual(self.js("return knurl.last.words"), EXAMPLE_WORDS)
        self.same_as_native(EXAMPLE_WORDS)
        for theme, rows in QUESTIONS.items():
            for words, group in rows:
                with self.subTest(theme=theme, words=words):
                    self.ask(words)
                    err = self.same_as_native(words)
                    if err and group:
                        self.assertEqual(self.beside(group), err.split("\n")[0])

    def test_the_form_builds_the_question_from_the_keyboard(self):
        self.load()
        self.assertEqual(self.words(), ["--wheel", "0.625", "--teeth", "40", "0.87"])
        self.same_as_native(self.words())
        # A 30 TPI diamond wheel on a 3/4 in blank within 0.002 in, by keyboard alone.
        self.tab_to(lambda i, n: i == "form")
        self.keys("T")
        self.type_into("tpi", "30")
        self.tab_to(lambda i, n: n == "pattern")
        self.keys(Keys.ARROW_RIGHT)
        self.type_into("blank", "0.75")
        self.type_into("tol", "0.002")
        want = ["--tpi", "30", "--helix", "30", "--tol", "0.002", "0.75"]
        self.assertEqual(self.words(), want)
        self.assertEqual(self.js("return knurl.last.words"), want)
        self.same_as_native(want)
        self.assertEqual(self.js("return document.querySelector('[data-group=wheel]').hidden"), True)

    def test_the_form_covers_each_question(self):
        def click(name, value):
            self.d.find_element(By.CSS_SELECTOR, f"input[name={name}][value={value}]").click()

        def type_(id_, text):
            field = self.d.find_element(By.ID, id_)
            field.clear()
            field.send_keys(text)

        def pick(id_, value):
            self.js("var s = document.getElementById(arguments[0]); s.value = arguments[1];"
                    "s.dispatchEvent(new Event('change', { bubbles: true }));", id_, value)

        def hidden(*groups):
            return [g for g in groups if not self.js(
                "return document.querySelector('[data-group=' + arguments[0] + ']').hidden", g)]

        cases = [
            ("metric range", lambda: (pick("units", "mm"), pick("form", "pitch"), type_("pitch", "1.2"),
                                      click("pattern", "helix"), click("plan", "range"),
                                      type_("min", "24"), type_("max", "26")),
             ["--mm", "--pitch", "1.2mm", "--helix", "30", "--range", "24:26"], ("blank", "tol", "growth")),
            ("fraction and growth", lambda: (pick("form", "dp"), type_("dp", "128"), click("pattern", "straight"),
                                             self.d.find_element(By.ID, "frac").click(),
                                             type_("whole", ""), type_("num", "5"), type_("den", "8"),
                                             type_("growth", "0.003")),
             ["--dp", "128", "--growth", "0.003", "5/8"], ("blank", "min")),
            ("swivel and percentage", lambda: (pick("form", "tpi"), type_("tpi", "25"), click("pattern", "swivel"),
                                               type_("swivel", "20"), type_("blank", "1"),
                                               pick("tolkind", "pct"), type_("tol", "10")),
             ["--tpi", "25", "--swivel", "20", "--tol", "10%", "1"], ("helix", "fraction")),
            ("which wheel", lambda: (click("question", "which"), type_("blank", "0.75")),
             ["--which", "0.75"], ("form", "tpi", "pattern", "allow", "plan", "growth", "min")),
            ("what this wheel is, by crests", lambda: (click("question", "identify"), click("how", "crests"),
                                                       type_("crests", "51"), type_("blank", "0.75")),
             ["--identify", "--crests", "51", "0.75"], ("form", "tol", "plan", "wheel")),
            ("what this wheel is, by spacing", lambda: (click("question", "identify"), click("how", "spacing"), type_("spacing", "10.1mm"),
                                                        type_("over", "8")),
             ["--identify", "--spacing", "10.1mm", "--over", "8"], ("blank", "crests")),
        ]
        for name, fill, want, unused in cases:
            with self.subTest(name):
                self.load()
                fill()
                self.assertEqual(self.words(), want)
                self.same_as_native(want)
                self.assertEqual(hidden(*unused), [], "fields the question does not use are shown")

    def test_drawn_from_the_json(self):
        # The picture's nearest crest is the planner's own, not one worked out
        # again from a rounded figure: 2.50 crests shown, 2 the nearest count.
        self.load(fragment(["--pitch", "1in", "0.7949"]))
        caption = self.js("return document.getElementById('picture-caption').textContent")
        self.assertIn("short of it", caption)
        self.assertEqual(self.js("return knurl.last.json.lines.filter(function (l) { return l.key === 'tracks'; })[0].crests"), 2)
        # Every option the planner lists has the field that holds it, but the
        # ones that ask for the answer itself, which the page sets on its own.
        missing = self.js("""
            var own = ['--json', '--list-options', '--help', '--version'], o = knurl.options();
            return Object.keys(o).filter(function (n) {
              return own.indexOf(n) < 0 && !document.querySelector('[data-option~="' + n + '"]');
            });""")
        self.assertEqual(missing, [])

    def test_the_url_fills_the_form_and_follows_it(self):
        self.load(EXAMPLE)
        self.assertEqual(self.js("return [document.getElementById('form').value, document.getElementById('dp').value,"
                                 "document.querySelector('input[name=pattern]:checked').value,"
                                 "document.getElementById('frac').checked, document.getElementById('num').value,"
                                 "document.getElementById('den').value]"), ["dp", "96", "helix", True, "1", "2"])
        top = self.d.find_element(By.ID, "num")
        top.clear()
        top.send_keys("3")
        self.assertEqual(self.words(), ["--dp", "96", "--helix", "30", "3/2"])
        self.same_as_native(["--dp", "96", "--helix", "30", "3/2"])

    def test_from_a_static_server(self):
        folder = os.path.dirname(os.path.abspath(OPTS.page))
        handler = functools.partial(Quiet, directory=folder)
        with http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler) as server:
            threading.Thread(target=server.serve_forever, daemon=True).start()
            base = f"http://127.0.0.1:{server.server_address[1]}/"
            # The page's own address is the one request it may make.
            self.allowed = ("file:", "data:", base + os.path.basename(OPTS.page))
            try:
                self.load(EXAMPLE, base + os.path.basename(OPTS.page))
                self.same_as_native(EXAMPLE_WORDS)
            finally:
                server.shutdown()

    def test_phone(self):
        try:
            for dark in (False, True):
                self.phone(dark=dark)
                # The background follows the system's scheme.
                self.load(EXAMPLE)
                shade = self.js("var c = getComputedStyle(document.body).backgroundColor.match(/\\d+/g).map(Number);"
                                "return (c[0] + c[1] + c[2]) / 3;")
                self.assertLess(shade, 64) if dark else self.assertGreater(shade, 192)
                questions = [EXAMPLE_WORDS, ["--help"], ["--dp", "160", "--range", "1:63"],
                             ["--tpi", "25", "y" * 200], ["--identify", "--spacing", "10.1mm", "--over", "8"]]
                for words in questions:
                    with self.subTest(dark=dark, words=" ".join(w[:12] for w in words)):
                        self.ask(words)
                        self.assertLessEqual(self.js("return document.documentElement.scrollWidth"), 360,
                                             "the page scrolls sideways")
                        small = self.js("""
                            var small = [];
                            document.querySelectorAll('input, select, .seg label, label.check').forEach(function (e) {
                                if (e.type === 'checkbox' || !e.getClientRects().length) return;
                                var r = e.getBoundingClientRect();
                                if (r.width < 44 || r.height < 44) small.push((e.id || e.textContent) + ' ' + r.width + 'x' + r.height);
                            });
                            return small;""")
                        self.assertEqual(small, [], "touch targets under 44 px")
                        self.assertEqual(self.js("""
                            return Array.from(document.querySelectorAll('input:not([type])')).filter(function (e) {
                                return e.getAttribute('inputmode') !== 'decimal'; }).map(function (e) { return e.id; });"""),
                            [], "number fields without a decimal keyboard")
                        self.assertGreaterEqual(self.js(
                            "return parseFloat(getComputedStyle(document.getElementById('answer')).fontSize)"), 18)
                        self.assertEqual(self.violations(), [])
            # The README's screenshot: the whole page at phone width.
            self.phone()
            self.load("--dp%2096%201.11")
            height = self.js("return document.documentElement.scrollHeight")
            self.phone(height=height)
            self.d.save_screenshot(OPTS.shot)
        finally:
            self.desktop()

    def test_accessibility(self):
        states = [EXAMPLE, "--pitch%200.8cm%201", "--identify%20--crests%2051%200.75",
                  "--mm%20--pitch%201.2mm%20--swivel%2030%20--range%2024:26", "--which%200.75"]
        for frag in states:
            with self.subTest(frag):
                self.load(frag)
                self.assertEqual(self.violations(), [])
        # Every control has a label; the answer is read out as it changes.
        self.assertEqual(self.js("""
            return Array.from(document.querySelectorAll('input, select')).filter(function (e) {
                return !e.labels.length && !e.getAttribute('aria-label'); }).map(function (e) { return e.id; });"""), [])
        self.assertEqual(self.js("return document.getElementById('answer').closest('[aria-live]').getAttribute('aria-live')"),
                         "polite")

    def test_one_file_under_300_kb(self):
        size = os.path.getsize(OPTS.page)
        self.assertLess(size, 300_000)
        with open(OPTS.page, encoding="utf-8") as f:
            html = f.read()
        # Nothing it would load from elsewhere: every address it names is data:.
        names = re.findall(r"""(?:src|href)\s*=\s*["']([^"']*)""", html) + re.findall(r"url\(\s*['\"]?([^'\")]*)", html)
        self.assertEqual([n for n in names if not n.startswith(("data:", "#"))], [])

    def test_figures(self):
        # Load to first answer, from disk, over a few loads.
        loads = []
        for _ in range(5):
            self.load(EXAMPLE)
            loads.append(self.js("return knurl.firstAnswer"))
        # Time per answer against the native program's, same question, this
        # run: the page's shown (planner, text and picture), and the planner's
        # call alone; the native time is a whole run of the program. Each is
        # the median of 5 batches.
        rows = []
        for words, times in ((EXAMPLE_WORDS, 100), (["--dp", "160", "--range", "1:63"], 10)):
            shown, called = zip(*(self.js("""
                var words = arguments[0], n = arguments[1], t = performance.now(), i;
                for (i = 0; i < n; ++i) knurl.show(words);
                var shown = (performance.now() - t) / n;
                t = performance.now();
                for (i = 0; i < n; ++i) knurl.run(words);
                return [shown, (performance.now() - t) / n];""", words, times) for _ in range(5)))
            cli = []
            for _ in range(5):
                t = time.perf_counter()
                for _ in range(times):
                    native(words)
                cli.append((time.perf_counter() - t) / times * 1000)
            rows.append((" ".join(words), statistics.median(shown), statistics.median(called), statistics.median(cli)))
        size = os.path.getsize(OPTS.page)
        lines = [f"page size: {size:,} bytes",
                 f"load to first answer: {statistics.median(loads):.0f} ms (median of {len(loads)} loads from disk)"]
        for question, shown, called, cli in rows:
            lines.append(f"per answer, knurl {question}: native {cli:.2f} ms; page shown {shown:.2f} ms, "
                         f"ratio {shown / cli:.2f}; planner call {called:.2f} ms, ratio {called / cli:.2f}")
        text = "\n".join(lines) + "\n"
        sys.stderr.write(text)
        if OPTS.figures:
            with open(OPTS.figures, "w", encoding="utf-8") as f:
                f.write(text)
        self.assertLess(statistics.median(loads), 5000)


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--native", required=True)
    parser.add_argument("--axe", required=True)
    parser.add_argument("--shot", required=True)
    parser.add_argument("--figures")
    OPTS, rest = parser.parse_known_args()
    for path, what in ((OPTS.page, "the page"), (OPTS.native, "the native knurl"),
                       (OPTS.axe, "axe-core (npm install --prefix build/web/axe axe-core)")):
        if not os.path.exists(path):
            sys.exit(f"{what} is missing: {path}")
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)

"""The page in headless Chromium, against the native program.

For a table of questions the page's answer is byte for byte what the native
knurl prints, refusals included, and survives the form's first edit; the
form builds the questions typed into it, from the keyboard alone too, every
length with the unit it shows; the key figure comes first on a phone and
stays in view; refusals speak the page's words beside their field; typing
never waits for the planner, at 4x CPU slowdown; the app folder installs and
answers offline; saved wheels persist; the chart prints; at 360 x 640
nothing scrolls sideways and every control is a touch target; the console
stays quiet and nothing goes to the network; axe-core finds no violation;
the page is one file under 330 KB. It takes the README's screenshots and
measures the figures the README gives.

Chromium and ChromeDriver are found on PATH (chromium, chromedriver) or in
KNURL_CHROMIUM and KNURL_CHROMEDRIVER.
"""

import argparse
import base64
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
import zlib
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

OPTS = None  # the command line: --page, --app, --native, --axe, --shot, --shot-dark, --figures
FIGURES = []  # lines for the figures file, written once every test has run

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
        (["--in", "--mm", "--dp", "96", "1"], None),  # the form holds one unit only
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
        (["--din", "BL 20 06 F 08", "--allow", "0.1mm", "11.5"], None),
        (["--din", "RGE08", "--allow", "0.1mm", "12"], "allow"),
    ],
    "finished tolerance, diamonds and charts": [
        (["--tpi", "25", "--helix", "30", "--diamond", "male", "0.75"], None),
        (["--dp", "96", "--growth", "0.003", "--finish", "+0.004/-0.010", "5/8"], None),
        (["--mm", "--dp", "96", "--growth", "0.05", "--finish", "0.1", "16"], None),
        (["--tpi", "25", "--chart", "1/4:1/2", "--step", "1/32"], None),
        (["--mm", "--pitch", "1", "--chart", "10:12"], None),
        (["--dp", "96", "--growth", "0.003", "--finish", "abc", "5/8"], "finish"),
        (["--tpi", "25", "--diamond", "male", "1"], None),  # the diamond's field is hidden for a straight wheel
    ],
    "refusals and odd bytes": [
        (["--pitch", "0.8cm", "1"], "pitch"),
        (["--tpi", "25", "--tpi", "30", "1"], None),  # the form holds one pitch only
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


def table_questions(source, test):
    """The argument vectors of the rows of TEST(plan, test) in the planner's
    table tests: every brace of string literals alone in its body."""
    body = source[source.index(f"TEST(plan, {test})"):]
    body = body[:body.index("\nTEST(", 1)]
    literal = r'"(?:[^"\\]|\\.)*"'
    return [[re.sub(r'\\(.)', r'\1', w[1:-1]) for w in re.findall(literal, group)]
            for group in re.findall(r"\{\s*(" + literal + r"(?:\s*,\s*" + literal + r")*)\s*\}", body)]


# A figure as a person reads it: digits with their point or grouping, a
# fraction of an inch, and the sign written before it.
FIGURE = re.compile(r"(?<![\w.,/-])(?:\+/-|[-+\u2212\u00b1])?\d+(?:[.,]\d+)*(?:-\d+/\d+|/\d+)?")


def figures_of(text):
    return set(FIGURE.findall(text))


def json_texts(j):
    """Every text the planner printed in an answer's JSON: each field's and
    line's text, the labels, the messages, and the canonical vector's words."""
    out = []
    if isinstance(j, dict):
        for k, v in j.items():
            if isinstance(v, str) and k in ("text", "label", "message", "given", "name"):
                out.append(v)
            elif k == "argv":
                out.extend(v)
            else:
                out.extend(json_texts(v))
    elif isinstance(j, list):
        for v in j:
            out.extend(json_texts(v))
    return out


def fragment(words):
    """The URL fragment for an argument vector: each word URL-encoded, blanks
    between, a word with blanks of its own between double quotes."""
    return "%20".join(("%22{}%22" if " " in w else "{}").format(urllib.parse.quote(w, safe="")) for w in words)


def pdf_pages_text(pdf):
    """The text of each page of a PDF as Chromium (Skia) writes it: each
    text object's glyphs mapped back to characters by its font's ToUnicode
    map, one line a text object."""
    objs = {int(n): body for n, body in re.findall(rb"(\d+) 0 obj\s*(.*?)endobj", pdf, re.S)}

    def stream(body):
        m = re.search(rb"stream\r?\n(.*?)\r?\nendstream", body, re.S)
        data = m.group(1)
        return zlib.decompress(data) if b"/FlateDecode" in body[:m.start()] else data

    def cmap(n):
        text, table = stream(objs[n]), {}
        for block in re.findall(rb"beginbfchar(.*?)endbfchar", text, re.S):
            for src, dst in re.findall(rb"<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>", block):
                table[int(src, 16)] = bytes.fromhex(dst.decode()).decode("utf-16-be")
        for block in re.findall(rb"beginbfrange(.*?)endbfrange", text, re.S):
            for lo, hi, dst in re.findall(rb"<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>", block):
                start = int(dst, 16)
                for i, code in enumerate(range(int(lo, 16), int(hi, 16) + 1)):
                    table[code] = chr(start + i)
        return table

    pages = []
    kids = re.search(rb"/Type /Pages.*?/Kids \[(.*?)\]", pdf, re.S).group(1)
    for page in map(int, re.findall(rb"(\d+) 0 R", kids)):
        body = objs[page]
        fonts = {}
        for name, ref in re.findall(rb"/(F\d+) (\d+) 0 R", body):
            font = objs[int(ref)]
            uni = re.search(rb"/ToUnicode (\d+) 0 R", font)
            if uni:
                fonts[name] = cmap(int(uni.group(1)))
        content = stream(objs[int(re.search(rb"/Contents (\d+) 0 R", body).group(1))])
        lines = []
        for block in re.findall(rb"BT(.*?)ET", content, re.S):
            font, line = {}, ""
            for tok in re.finditer(rb"/(F\d+) [\d.]+ Tf|<([0-9A-Fa-f]*)>", block):
                if tok.group(1):
                    font = fonts.get(tok.group(1), {})
                elif tok.group(2) is not None:
                    h = tok.group(2).decode()
                    line += "".join(font.get(int(h[i:i + 4], 16), "") for i in range(0, len(h), 4))
            lines.append(line)
        pages.append("\n".join(lines))
    return pages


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
        cls.allowed = ("file:", "data:", "blob:")
        cls.d.get("about:blank")
        cls.drain()

    @classmethod
    def tearDownClass(cls):
        text = "".join(line + "\n" for line in FIGURES)
        sys.stderr.write(text)
        if OPTS.figures:
            with open(OPTS.figures, "w", encoding="utf-8") as f:
                f.write(text)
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
        # From a blank page: the same page with another fragment is no new load,
        # and its last answer would still stand while the new fragment is read.
        self.d.get("about:blank")
        self.d.get((url or self.url) + ("#" + frag if frag else ""))
        WebDriverWait(self.d, 30).until(lambda d: d.execute_script(
            "return document.body.hasAttribute('data-ready')"))
        self.settle()

    def steady_height(self):
        """The document's height once the page has answered and it is the same over three checks 0.2 s apart."""
        self.settle()
        seen = []
        for _ in range(50):
            seen.append(self.js("return document.documentElement.scrollHeight"))
            if len(seen) >= 3 and seen[-1] == seen[-2] == seen[-3]:
                return seen[-1]
            time.sleep(0.2)
        return seen[-1]

    def settle(self):
        """Waits until the page has answered the form's last question."""
        WebDriverWait(self.d, 30).until(lambda d: d.execute_script("return !knurl.busy()"))

    def edit(self):
        """An edit that changes nothing: the form answers its own question."""
        self.js("document.getElementById('ask').dispatchEvent(new Event('input', { bubbles: true }))")
        self.settle()

    def value(self, id_):
        return self.js("return document.getElementById(arguments[0]).value", id_)

    def pick(self, id_, value):
        self.js("var s = document.getElementById(arguments[0]); s.value = arguments[1];"
                "s.dispatchEvent(new Event('change', { bubbles: true }));", id_, value)

    def click(self, name, value):
        """Chooses a radio button as a tap does (the tap's own place on the
        screen is the keyboard test's and the phone test's business)."""
        self.js("document.querySelector('input[name=' + arguments[0] + '][value=' + arguments[1] + ']').click()", name, value)

    def tap(self, css):
        """Presses the button css as a tap does, wherever the page has it scrolled."""
        self.js("arguments[0].scrollIntoView({ block: 'center' }); arguments[0].click()", self.d.find_element(By.CSS_SELECTOR, css))

    def answer(self, text):
        """Answers the saved wheels' question with its button text, once the
        question is there: it comes in the tap's own task, on busy cores
        later than the tap returns."""
        b = WebDriverWait(self.d, 10).until(lambda d: d.find_element(By.XPATH, f"//p[@id='mine-said']/button[.='{text}']"))
        self.js("arguments[0].click()", b)

    def put(self, id_, text):
        """Replaces the text of field id_ by typing, one input event a key."""
        field = self.d.find_element(By.ID, id_)
        self.js("arguments[0].focus(); arguments[0].select()", field)
        # Selected again by key: a window without focus loses the selection when the driver focuses it.
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(Keys.BACKSPACE)
        if text:
            field.send_keys(text)

    def ask(self, words):
        """Puts words in the fragment of the open page and waits for their answer."""
        self.js("location.hash = arguments[0]", fragment(words))
        WebDriverWait(self.d, 30).until(lambda d: d.execute_script(
            "return knurl.last && knurl.last.words") == words)
        self.settle()

    def shown(self):
        """What the page shows: the answer's text, the status, all of standard
        error, and the refusal's line under the answer."""
        return self.js("""
            var a = document.getElementById('answer'), r = document.getElementById('refusal');
            return { out: a.textContent, status: Number(a.getAttribute('data-status')),
                     err: knurl.last.err, line: r.hidden ? '' : r.textContent };""")

    def beside(self, group):
        """The words shown beside the field of group ('' if none), and whether
        each of its controls names them with aria-describedby."""
        return self.js("""
            var g = document.querySelector('[data-group=' + arguments[0] + ']');
            var why = g && g.querySelector('.why');
            if (!(g && !g.hidden && why && !why.hidden)) return ['', false];
            var tied = Array.from(g.querySelectorAll('input, select')).every(function (f) {
                return (f.getAttribute('aria-describedby') || '').split(' ').indexOf(why.id) >= 0; });
            return [why.textContent, tied];""", group)

    def label(self, group):
        return self.js("return knurl.form.label(arguments[0])", group)

    def line(self, key):
        """The first line of key in the last answer's JSON."""
        return self.js("var k = arguments[0]; return knurl.last.json.lines.filter(function (l) { return l.key === k; })[0] || null", key)

    def words(self):
        """The argument vector in the page's URL, split at blanks (a quoted word kept whole) and decoded."""
        frag = re.sub("%22", '"', re.sub("%20", " ", self.js("return location.hash.slice(1)"), flags=re.I), flags=re.I)
        return [urllib.parse.unquote(q if q or w == '""' else w) for w, q in
                ((m.group(0), m.group(1)) for m in re.finditer(r'"([^"]*)"|\S+', frag))]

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

    def throttle(self, rate):
        self.d.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": rate})

    def in_view(self, id_):
        """Whether element id_ lies wholly within the viewport."""
        return self.js("""var r = document.getElementById(arguments[0]).getBoundingClientRect();
                          return r.height > 0 && r.top >= 0 && r.bottom <= innerHeight;""", id_)

    def differing_pixels(self, one, other):
        """How many pixels two PNG files differ in by more than a faint shade,
        compared in the browser; the count of all when their sizes differ."""
        def b64(path):
            with open(path, "rb") as f:
                return base64.b64encode(f.read()).decode("ascii")
        self.d.set_script_timeout(60)
        return self.d.execute_async_script("""
            var done = arguments[arguments.length - 1];
            function load(b) { return new Promise(function (ok) { var i = new Image(); i.onload = function () { ok(i); };
                                                                  i.src = 'data:image/png;base64,' + b; }); }
            Promise.all([load(arguments[0]), load(arguments[1])]).then(function (im) {
                var w = Math.max(im[0].width, im[1].width), h = Math.max(im[0].height, im[1].height);
                if (im[0].width !== im[1].width || im[0].height !== im[1].height) return done(w * h);
                var px = im.map(function (i) {
                    var c = document.createElement('canvas'); c.width = w; c.height = h;
                    var x = c.getContext('2d'); x.drawImage(i, 0, 0); return x.getImageData(0, 0, w, h).data; });
                var n = 0;
                for (var k = 0; k < px[0].length; k += 4)
                    if (Math.abs(px[0][k] - px[1][k]) + Math.abs(px[0][k + 1] - px[1][k + 1]) + Math.abs(px[0][k + 2] - px[1][k + 2]) > 48) ++n;
                done(n);
            });""", b64(one), b64(other))

    def stub_clipboard(self):
        """The clipboard as a list the page writes to: the copy itself is the browser's."""
        self.js("window.copied = []; navigator.clipboard.writeText = function (t) {"
                "window.copied.push(t); return Promise.resolve(); };")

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

    # The tests.

    def test_answers_are_the_command_lines_bytes(self):
        # Each question of the table, opened as a link: the command line's
        # bytes; a refusal in the page's words beside its field; and the
        # form's first edit, which changes nothing, keeps the answer.
        self.load(EXAMPLE)
        self.assertEqual(self.js("return knurl.last.words"), EXAMPLE_WORDS)
        self.same_as_native(EXAMPLE_WORDS)
        kept = []
        for theme, rows in QUESTIONS.items():
            for words, group in rows:
                with self.subTest(theme=theme, words=words):
                    self.ask(words)
                    err = self.same_as_native(words)
                    if err and self.js("return !!(knurl.last.json && knurl.last.json.error)"):
                        # A refused link leaves the form as it was and offers to clear the link.
                        self.assertEqual(self.js("return [document.querySelectorAll('[aria-invalid]').length,"
                                                 "document.getElementById('unlink').hidden]"), [0, False])
                        self.assertIn("knurl " + " ".join(words), self.js("return document.getElementById('figure-more').textContent"))
                    if err and group:
                        # The same question typed into the form: its refusal beside its field.
                        self.js("knurl.form.fill(arguments[0]); knurl.form.unitsFilled(); knurl.changed();", words)
                        self.settle()
                        said, tied = self.beside(group)
                        self.assertIn(self.label(group), said)
                        self.assertNotIn("knurl:", said)
                        self.assertTrue(tied, "the field does not name its refusal with aria-describedby")
                    if not err and self.js("return !!(knurl.last.json && knurl.last.json.question)"):
                        out = self.shown()["out"]
                        self.edit()
                        self.assertEqual(self.shown()["out"], out, "the first edit changed the answer")
                        kept.append(words)
        self.assertGreater(len(kept), 25)

    def test_the_form_builds_the_question_from_the_keyboard(self):
        self.load()
        self.assertEqual(self.words(), ["--wheel", "0.625in", "--teeth", "40", "0.87in"])
        self.same_as_native(self.words())
        # A 30 TPI diamond wheel on a 3/4 in blank within 0.002 in, by keyboard alone.
        self.tab_to(lambda i, n: i == "form")
        self.keys("T")
        self.type_into("tpi", "30")
        self.tab_to(lambda i, n: n == "pattern")
        self.keys(Keys.ARROW_RIGHT)
        self.type_into("blank", "0.75")
        self.type_into("tol", "0.002")
        self.settle()
        want = ["--tpi", "30", "--helix", "30", "--tol", "0.002in", "0.75in"]
        self.assertEqual(self.words(), want)
        self.assertEqual(self.js("return knurl.last.words"), want)
        self.same_as_native(want)
        self.assertEqual(self.js("return document.querySelector('[data-group=wheel]').hidden"), True)

    def test_the_form_covers_each_question(self):
        def hidden(*groups):
            return [g for g in groups if not self.js(
                "return document.querySelector('[data-group=' + arguments[0] + ']').hidden", g)]

        cases = [
            ("metric range", lambda: (self.pick("units", "mm"), self.pick("form", "pitch"), self.put("pitch", "1.2"),
                                      self.click("pattern", "helix"), self.click("plan", "range"),
                                      self.put("min", "24"), self.put("max", "26")),
             ["--pitch", "1.2mm", "--helix", "30", "--range", "24mm:26mm", "--mm"], ("blank", "tol", "growth")),
            ("fraction and growth", lambda: (self.pick("form", "dp"), self.put("dp", "128"), self.click("pattern", "straight"),
                                             self.put("blank", ""), self.js("document.getElementById('frac').click()"),
                                             self.put("whole", ""), self.put("num", "5"), self.put("den", "8"),
                                             self.put("growth", "0.003")),
             ["--dp", "128", "--growth", "0.003in", "5/8in"], ("blank", "min")),
            ("swivel and percentage", lambda: (self.pick("form", "tpi"), self.put("tpi", "25"), self.click("pattern", "swivel"),
                                               self.put("swivel", "20"), self.put("blank", "1"),
                                               self.pick("tolkind", "pct"), self.put("tol", "10")),
             ["--tpi", "25", "--swivel", "20", "--tol", "10%", "1in"], ("helix", "fraction")),
            ("which wheel", lambda: (self.click("question", "which"), self.put("blank", "0.75")),
             ["--which", "0.75in"], ("form", "tpi", "pattern", "allow", "plan", "growth", "min")),
            ("what this wheel is, by crests", lambda: (self.click("question", "identify"), self.click("how", "crests"),
                                                       self.put("crests", "51"), self.put("blank", "0.75")),
             ["--identify", "--crests", "51", "0.75in"], ("form", "tol", "plan", "wheel")),
            ("what this wheel is, by spacing", lambda: (self.click("question", "identify"), self.click("how", "spacing"),
                                                        self.put("spacing", "10.1mm"), self.put("over", "8")),
             ["--identify", "--spacing", "10.1mm", "--over", "8"], ("blank", "crests")),
        ]
        for name, fill, want, unused in cases:
            with self.subTest(name):
                self.load()
                fill()
                self.settle()
                self.assertEqual(self.words(), want)
                self.same_as_native(want)
                self.assertEqual(hidden(*unused), [], "fields the question does not use are shown")

    def test_no_length_without_its_unit(self):
        # Every state of units, pitch form, plan and tolerance kind: each
        # length the form writes carries a unit, and the planner takes it.
        self.load()
        kinds = self.js("var o = knurl.options(), k = {}; Object.keys(o).forEach(function (n) { k[n] = o[n].kind; }); return k;")
        states = 0
        for units in ("in", "mm"):
            for form in ("tpi", "dp", "pitch", "wheel"):
                for plan in ("blank", "range"):
                    for tolkind in ("len", "pct"):
                        with self.subTest(units=units, form=form, plan=plan, tolkind=tolkind):
                            self.load(fragment(["--tpi", "25", "1"]))
                            self.pick("units", units)
                            self.pick("form", form)
                            self.click("plan", plan)
                            self.pick("tolkind", tolkind)
                            big = "25" if units == "mm" else "1"
                            for id_, text in (("pitch", "1.2"), ("wheel", big), ("teeth", "40"), ("blank", big),
                                              ("min", big), ("max", big + ".5"), ("tol", "5" if tolkind == "pct" else "0.002"),
                                              ("growth", "0.003"), ("allow", "0.001")):
                                if self.js("return !document.getElementById(arguments[0]).closest('[data-group]').hidden", id_):
                                    self.put(id_, text)
                            self.settle()
                            words = self.js("return knurl.last.words")
                            i = 0
                            while i < len(words):
                                kind = kinds.get(words[i])
                                if kind in ("length", "range", "tolerance"):
                                    for part in words[i + 1].split(":"):
                                        self.assertRegex(part, r"(in|mm|%)$", f"{words[i]} without its unit")
                                    i += 1
                                elif not words[i].startswith("-") and (i == 0 or kinds.get(words[i - 1]) in (None, "flag")):
                                    self.assertRegex(words[i], r"(in|mm)$", "the blank without its unit")
                                i += 1
                            self.same_as_native(words)
                            self.assertEqual(self.shown()["status"], 0, words)
                            states += 1
        self.assertEqual(states, 32)
        # The issue's own case: a pitch in mm beside lengths in inches.
        self.load(fragment(["--tpi", "25", "1"]))
        self.pick("form", "pitch")
        self.put("pitch", "1.2")
        self.put("blank", "0.87")
        self.settle()
        self.assertEqual(self.js("return knurl.last.words"), ["--pitch", "1.2mm", "0.87in"])
        self.assertEqual(self.line("turn_to")["diameter"]["unit"], "in")

    def test_switching_units_converts_the_values(self):
        self.load(fragment(["--wheel", "0.625", "--teeth", "40", "--tol", "0.002", "--growth", "0.003", "0.87"]))
        crests = self.line("turn_to")["crests"]
        inch = self.line("turn_to")["diameter"]["value"]
        self.pick("units", "mm")
        self.settle()
        self.assertEqual([self.value(i) for i in ("blank", "wheel", "tol", "growth")], ["22.098", "15.875", "0.0508", "0.0762"])
        turn = self.line("turn_to")
        self.assertEqual((turn["crests"], turn["diameter"]["unit"]), (crests, "mm"))
        self.assertAlmostEqual(turn["diameter"]["value"], inch * 25.4, places=6)
        self.pick("units", "in")
        self.settle()
        self.assertEqual([self.value(i) for i in ("blank", "wheel", "tol", "growth")], ["0.87", "0.625", "0.002", "0.003"])
        # A length typed with its own unit keeps it.
        self.put("blank", "19mm")
        self.pick("units", "mm")
        self.assertEqual(self.value("blank"), "19mm")
        # Every conversion exact, fractions included; one with no exact
        # decimal asks with the length typed, and switching back gives back
        # the text typed.
        for typed, unit, shown, asked in (("123.4567", "in", "3135.80018", "3135.80018mm"), ("5/8", "in", "15.875", "15.875mm"),
                                          ("10", "mm", "0.393701", "10mm"), ("1/3", "in", "8.466667", "1/3in")):
            with self.subTest(typed=typed):
                self.load(fragment((["--mm"] if unit == "mm" else []) + ["--tpi", "25", typed]))
                def inches():
                    d = self.line("turn_to")["diameter"]
                    return d["value"] / 25.4 if d["unit"] == "mm" else d["value"]
                answer = inches()
                self.pick("units", "in" if unit == "mm" else "mm")
                self.settle()
                self.assertEqual(self.value("blank"), shown)
                self.assertEqual(self.js("return knurl.last.words").pop(), asked)
                self.assertAlmostEqual(inches(), answer, places=9)
                self.pick("units", unit)
                self.settle()
                self.assertEqual(self.value("blank"), typed)
        # A link whose lengths are millimetres opens with millimetres.
        self.load(fragment(["--pitch", "1mm", "19"]))
        self.assertEqual([self.value("units"), self.value("blank")], ["mm", "19"])
        self.put("blank", "20")
        self.settle()
        self.assertEqual(self.js("return knurl.last.words")[-1], "20mm")
        # A refused link leaves the fields as they were, and can be cleared.
        self.load()
        self.js("location.hash = arguments[0]", fragment(["--tp", "25", "--hel", "30", "0.75"]))
        WebDriverWait(self.d, 10).until(lambda d: d.execute_script("return !document.getElementById('unlink').hidden"))
        self.assertEqual([self.value("wheel"), self.value("teeth"), self.value("blank")], ["0.625", "40", "0.87"])
        self.d.save_screenshot(os.path.join(OPTS.shots, "web-refused-link.png"))
        self.tap("#unlink")
        self.settle()
        self.assertEqual(self.words(), ["--wheel", "0.625in", "--teeth", "40", "0.87in"])

    def test_the_form_survives_a_round_trip_and_a_reload(self):
        def reload():
            self.d.refresh()
            WebDriverWait(self.d, 30).until(lambda d: d.execute_script("return document.body.hasAttribute('data-ready')"))
            self.settle()

        def boxes():
            return [self.js("return document.getElementById('frac').checked")] + [self.value(i) for i in ("whole", "num", "den")]
        # The fraction box, through mm and back, and through a reload.
        self.load(fragment(["--tpi", "25", "7/8"]))
        self.assertEqual(boxes(), [True, "", "7", "8"])
        self.pick("units", "mm")
        self.settle()
        self.assertEqual([boxes()[0], self.value("blank")], [False, "22.225"])
        self.pick("units", "in")
        self.settle()
        self.assertEqual(boxes(), [True, "", "7", "8"])
        reload()
        self.assertEqual(boxes(), [True, "", "7", "8"])
        # A length typed in mm and shown in inches: the link keeps the
        # form's inches, and a reload shows the length as it was shown.
        self.load(fragment(["--mm", "--tpi", "25", "22"]))
        self.pick("units", "in")
        self.settle()
        self.assertEqual(self.value("blank"), "0.866142")
        self.assertEqual(self.words(), ["--tpi", "25", "--in", "22mm"])
        reload()
        self.assertEqual([self.value("units"), self.value("blank")], ["in", "0.866142"])
        self.assertEqual(self.js("return knurl.form.vector(knurl.form.read()).words"), ["--tpi", "25", "--in", "22mm"])
        # Back in mm, what was typed.
        self.pick("units", "mm")
        self.settle()
        self.assertEqual(self.value("blank"), "22")

    def test_a_link_fills_every_field(self):
        # What a link leaves out goes back to its default.
        self.load(fragment(["--tpi", "25", "--growth", "0.003", "--tol", "1%", "0.75"]))
        self.assertEqual([self.value("tol"), self.value("tolkind"), self.value("growth")], ["1", "pct", "0.003"])
        self.ask(["--tpi", "25", "0.75"])
        self.assertEqual([self.value("tol"), self.value("tolkind"), self.value("growth")], ["", "len", ""])
        # A link the form cannot show as typed is rewritten to the canonical vector.
        self.ask(["--pitch", "0.05", "1"])
        self.assertEqual(self.words(), ["--pitch", "0.05in", "1in"])
        self.assertEqual(self.value("pitch"), "0.05in")
        out = self.shown()["out"]
        self.put("blank", "1")
        self.settle()
        self.assertEqual(self.shown()["out"], out)
        # A NUL byte, which no command line can carry, is refused in view.
        self.load("--tpi%2025%201%002")
        self.assertEqual(self.js("return document.getElementById('figure').textContent"), "Not answered")
        self.assertIn("NUL", self.js("return document.getElementById('figure-more').textContent"))
        self.assertEqual(self.shown()["out"], "")

    def test_the_fraction_box_never_changes_the_blank(self):
        # Ticked: an exact fraction where the blank has one; a blank with none
        # stays as typed, and the form says so; cleared: the decimal typed.
        frac = "document.getElementById('frac').click()"
        for typed, parts, words in (("0.875", ["", "7", "8"], "7/8in"), ("1.296875", ["1", "19", "64"], "1-19/64in"),
                                    ("2", ["2", "", ""], "2in")):
            with self.subTest(typed):
                self.load(fragment(["--tpi", "25", typed]))
                out = self.shown()["out"]
                self.js(frac)
                self.settle()
                self.assertEqual([self.value(i) for i in ("whole", "num", "den")], parts)
                self.assertEqual(self.js("return knurl.last.words"), ["--tpi", "25", words])
                self.assertEqual(self.shown()["out"], out)
                self.js(frac)
                self.settle()
                self.assertEqual(self.value("blank"), typed)
        for typed in ("0.87", "1.3"):
            with self.subTest(typed):
                self.load(fragment(["--tpi", "25", typed]))
                out = self.shown()["out"]
                self.js(frac)
                self.settle()
                self.assertEqual([self.value("blank"), self.js("return document.getElementById('frac').checked")], [typed, False])
                self.assertIn("no fraction", self.beside("blank")[0])
                self.assertEqual(self.shown()["out"], out)
        # A fraction typed in the boxes stays a fraction when the box is cleared.
        self.load(fragment(["--tpi", "25", "7/8"]))
        self.put("num", "5")
        self.js(frac)
        self.settle()
        self.assertEqual(self.value("blank"), "5/8")
        # Half a fraction: a hint beside it, no refusal, the answer kept.
        self.load(fragment(["--tpi", "25", "7/8"]))
        self.put("den", "")
        self.settle()
        said, _ = self.beside("fraction")
        self.assertIn("bottom", said)
        self.assertEqual(self.js("return [document.getElementById('refusal').hidden, "
                                 "document.querySelectorAll('[aria-invalid]').length, knurl.last.words]"),
                         [True, 0, ["--tpi", "25", "7/8"]])
        # Ticked with no blank at all: a hint, never a refusal.
        self.load(fragment(["--tpi", "25", "1"]))
        self.put("blank", "")
        self.js(frac)
        self.settle()
        self.assertEqual(self.js("return document.querySelectorAll('[aria-invalid]').length"), 0)
        self.assertIn("Type", self.beside("fraction")[0])

    def test_the_picture_says_what_it_draws(self):
        def picture():
            return self.js("""
                var f = document.getElementById('picture');
                return { hidden: f.hidden, caption: f.querySelector('figcaption').textContent,
                         titles: Array.from(f.querySelectorAll('text')).map(function (t) { return t.textContent; }),
                         crests: Array.from(f.querySelectorAll('.crest')).map(function (p) {
                             return (p.getAttribute('d') || '').split('M').length - 1; }).reduce(function (a, b) { return a + b; }, 0),
                         legend: Array.from(f.querySelectorAll('.legend li')).map(function (l) { return l.textContent; }) };""")
        cases = [
            (["--dp", "128", "--growth", "0.003", "5/8"], ["Before growth", "finished"], ["As given"], 50),
            (["--pitch", "1in", "--tol", "1%", "0.45"], ["1 crest:", "does not track"], [" 1 crests"], 0),
            (["--tpi", "25", "--tol", "0.002in", "0.75"], ["tracks as it is"], ["Turned to", "does not track"], 50),
            (["--tpi", "100", "3"], ["too many to draw each", "short of it", "0.48 of a tooth spacing"], [], 60),
        ]
        for words, said, unsaid, marks in cases:
            with self.subTest(words=words):
                self.load(fragment(words))
                p = picture()
                self.assertFalse(p["hidden"])
                text = " ".join([p["caption"]] + p["titles"] + p["legend"])
                for w in said:
                    self.assertIn(w, text)
                for w in unsaid:
                    self.assertNotIn(w, text)
                self.assertGreaterEqual(p["crests"], marks, "the ring lacks its marks")
                # The picture's words no larger than the answer's.
                self.assertLessEqual(self.js("""
                    var t = document.querySelector('#picture .title'), a = document.getElementById('answer');
                    return t.getBoundingClientRect().height / parseFloat(getComputedStyle(a).fontSize);"""), 1.2)
                self.assertEqual(len(p["legend"]), 3)

    def test_drawn_from_the_json(self):
        # The picture's nearest crest is the planner's own, not one worked out
        # again from a rounded figure: 2.50 crests shown, 2 the nearest count.
        self.load(fragment(["--pitch", "1in", "0.7949"]))
        caption = self.js("return document.getElementById('picture-caption').textContent")
        self.assertIn("short of it", caption)
        self.assertEqual(self.js("return knurl.last.json.lines.filter(function (l) { return l.key === 'tracks'; })[0].crests.value"), 2)
        # After growth the crest that comes round is the one of the count the
        # planner turns to, and the ring holds the crests it counted.
        for words in (["--dp", "96", "--growth", "0.004", "0.5"], ["--dp", "96", "--growth", "0.004", "0.51"]):
            with self.subTest(words=words):
                self.load(fragment(words))
                f = self.js("return knurl.picture.figures(knurl.last.json)")
                turn = self.line("turn_to")["crests"]["value"]
                self.assertEqual(f["near"], turn)
                self.assertEqual(f["whole"], turn if turn <= f["q"] else turn - 1)
        # A range's count of diameters, as the JSON gives it.
        self.load(fragment(["--dp", "160", "--range", "1:1.05"]))
        self.assertEqual(self.js("return knurl.last.json.count.text"), "9")
        self.assertTrue(self.js("return document.getElementById('figure-more').textContent").startswith("9 diameters, "))
        # Every option the planner lists has the field that holds it, but the
        # ones that ask for the answer itself, which the page sets on its own,
        # and the command line's file of saved wheels, which the page keeps as its own list.
        missing = self.js("""
            var own = ['--json', '--list-options', '--help', '--version',
                       '--wheels', '--use', '--mine', '--save', '--replace', '--forget'], o = knurl.options();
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
        self.put("num", "3")
        self.settle()
        self.assertEqual(self.words(), ["--dp", "96", "--helix", "30", "3/2in"])
        self.same_as_native(["--dp", "96", "--helix", "30", "3/2in"])

    def test_from_a_static_server(self):
        folder = os.path.dirname(os.path.abspath(OPTS.page))
        handler = functools.partial(Quiet, directory=folder)
        with http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler) as server:
            threading.Thread(target=server.serve_forever, daemon=True).start()
            base = f"http://127.0.0.1:{server.server_address[1]}/"
            # The page's own address is the one request it may make.
            self.allowed = ("file:", "data:", "blob:", base + os.path.basename(OPTS.page))
            try:
                self.load(EXAMPLE, base + os.path.basename(OPTS.page))
                self.same_as_native(EXAMPLE_WORDS)
            finally:
                server.shutdown()

    def test_installs_and_answers_offline(self):
        handler = functools.partial(Quiet, directory=OPTS.app)
        with http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler) as server:
            threading.Thread(target=server.serve_forever, daemon=True).start()
            base = f"http://127.0.0.1:{server.server_address[1]}/"
            self.allowed = ("data:", "blob:", base)
            try:
                self.load(EXAMPLE, base + "index.html")
                self.d.set_script_timeout(30)
                scope = self.d.execute_async_script("""
                    var done = arguments[arguments.length - 1];
                    navigator.serviceWorker.ready.then(function (r) { done(r.scope); });""")
                self.assertEqual(scope, base)
                errors = self.d.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"]
                self.assertEqual(errors, [])
                self.load(EXAMPLE, base + "index.html")
                self.assertTrue(self.js("return !!navigator.serviceWorker.controller"), "the worker does not control the page")
                self.d.execute_cdp_cmd("Network.enable", {})
                self.d.execute_cdp_cmd("Network.emulateNetworkConditions", {
                    "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
                try:
                    self.load(fragment(["--tpi", "25", "1"]), base + "index.html")
                    self.same_as_native(["--tpi", "25", "1"])
                    self.assertEqual(self.js("return document.getElementById('figure').textContent"), "Turn to 0.9931 in")
                finally:
                    self.d.execute_cdp_cmd("Network.emulateNetworkConditions", {
                        "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
                    self.d.execute_cdp_cmd("Network.disable", {})
                # The worker keeps the app's own files and no others.
                cached = self.d.execute_async_script("""
                    var done = arguments[arguments.length - 1];
                    caches.keys().then(function (k) { return Promise.all(k.map(function (n) {
                        return caches.open(n).then(function (c) { return c.keys(); }); })); })
                      .then(function (all) { done([].concat.apply([], all).map(function (r) { return r.url; })); });""")
                self.assertEqual(sorted(u for u in cached if not u.startswith(base)), [])
                self.assertIn(base + "index.html", cached)
            finally:
                self.d.get("about:blank")
                server.shutdown()

    def test_the_app_opens_fast(self):
        # At 4x CPU slowdown, from one local server: the installed app, its
        # service worker in control, from navigation to the first frame that
        # shows its first answer, against a static page holding the same
        # answer's text and styles, to its first frame; the median of seven
        # loads each, at most three times.
        work = tempfile.mkdtemp()
        try:
            served = os.path.join(work, "app")
            shutil.copytree(OPTS.app, served)
            handler = functools.partial(Quiet, directory=served)
            with http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler) as server:
                threading.Thread(target=server.serve_forever, daemon=True).start()
                base = f"http://127.0.0.1:{server.server_address[1]}/"
                self.allowed = ("data:", "blob:", base)
                app = base + "index.html#" + EXAMPLE
                try:
                    self.d.get(app)
                    WebDriverWait(self.d, 30).until(lambda d: d.execute_script("return document.body.hasAttribute('data-ready')"))
                    self.d.set_script_timeout(30)
                    self.d.execute_async_script("var done = arguments[arguments.length - 1];"
                                                "navigator.serviceWorker.ready.then(function () { done(); });")
                    # The static page: the app's answer as it stands, without its scripts.
                    static = self.js("""
                        var d = document.documentElement.cloneNode(true);
                        d.querySelectorAll('script, link[rel=manifest]').forEach(function (e) { e.remove(); });
                        return '<!doctype html>\\n' + d.outerHTML.replace('</body>',
                          '<script>requestAnimationFrame(function () { window.shown = performance.now(); });</script></body>');""")
                    with open(os.path.join(served, "static.html"), "w", encoding="utf-8") as f:
                        f.write(static)

                    def timed(url, ready):
                        self.d.get("about:blank")
                        self.d.get(url)
                        WebDriverWait(self.d, 60).until(lambda d: d.execute_script("return " + ready + " !== undefined"))
                        return self.js("return " + ready)

                    # The two in turn, so that a pause of a shared machine falls on both
                    # alike; up to three rounds of seven, the first within the bound ending
                    # them: the page's own cost comes back every round, a loaded machine's
                    # stall does not.
                    self.throttle(4)
                    try:
                        for rounds in range(1, 4):
                            apps, plains, own = [], [], []
                            for _ in range(7):
                                apps.append(timed(app, "window.knurl && knurl.firstFrame"))
                                own.append(self.js("return knurl.firstAnswer"))
                                # The first frame painted the answer the link showed when last open.
                                self.assertTrue(self.js("return window.knurlShownAt !== undefined"))
                                self.assertTrue(self.js("return !!navigator.serviceWorker.controller"))
                                plains.append(timed(base + "static.html", "window.shown"))
                            answer, plain = statistics.median(apps), statistics.median(plains)
                            if answer / plain <= 1.6:
                                break
                    finally:
                        self.throttle(1)
                finally:
                    self.d.execute_async_script("""var done = arguments[arguments.length - 1];
                        navigator.serviceWorker.getRegistrations().then(function (r) {
                          return Promise.all(r.map(function (x) { return x.unregister(); })); }).then(function () { done(); });""")
                    self.d.get("about:blank")
                    server.shutdown()
        finally:
            shutil.rmtree(work, ignore_errors=True)
        FIGURES.append(f"open at 4x CPU slowdown, navigation to the first frame of the first answer (median of 7, round {rounds} of at most 3): "
                       f"the installed app {answer:.0f} ms, a static page of the same answer {plain:.0f} ms, ratio {answer / plain:.2f}; "
                       f"the planner's own first answer drawn at {statistics.median(own):.0f} ms")
        self.assertLessEqual(answer / plain, 1.6)

    def test_a_new_version_arrives(self):
        # The app served with file dates ten days old, which the HTTP cache
        # keeps for a day; then a build from sources one byte apart, dated
        # a day later. The new page is in use by the second reload, and says so.
        work = tempfile.mkdtemp()
        try:
            def build(name, title):
                src = os.path.join(work, "src-" + name)
                shutil.copytree(OPTS.src, src)
                with open(os.path.join(src, "knurl.html"), encoding="utf-8") as f:
                    page = f.read()
                with open(os.path.join(src, "knurl.html"), "w", encoding="utf-8") as f:
                    f.write(page.replace("<title>knurl:", title, 1))
                out = os.path.join(work, name)
                subprocess.run([OPTS.cmake, "-DSRC=" + src, "-DRUNTIME=" + OPTS.runtime, "-DAPP_RUNTIME=" + OPTS.app_runtime,
                                "-DOUT=" + os.path.join(work, name + ".html"),
                                "-DAPP=" + out, "-P", os.path.join(src, "inline.cmake")], check=True, capture_output=True)
                return out
            newer = build("new", "<title>knurl;")
            served = os.path.join(work, "served")

            def serve(folder, days):
                shutil.rmtree(served, ignore_errors=True)
                shutil.copytree(folder, served)
                old = time.time() - days * 86400
                for name in os.listdir(served):
                    os.utime(os.path.join(served, name), (old, old))

            serve(OPTS.app, 10)
            handler = functools.partial(Quiet, directory=served)
            with http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler) as server:
                threading.Thread(target=server.serve_forever, daemon=True).start()
                base = f"http://127.0.0.1:{server.server_address[1]}/"
                self.allowed = ("data:", "blob:", base)
                try:
                    self.load("", base + "index.html")
                    self.d.set_script_timeout(30)
                    self.d.execute_async_script("var done = arguments[arguments.length - 1];"
                                                "navigator.serviceWorker.ready.then(function () { done(); });")
                    self.load("", base + "index.html")
                    self.assertTrue(self.js("return !!navigator.serviceWorker.controller"))
                    self.assertTrue(self.js("return document.title.startsWith('knurl:')"))
                    # Built a day later, its files dated that day.
                    serve(newer, 9)
                    titles = []
                    for _ in range(2):
                        self.load("", base + "index.html")
                        # The new worker installs while the page is open; the page says so when it takes over.
                        WebDriverWait(self.d, 30).until(lambda d: d.execute_script(
                            "return !document.getElementById('update').hidden || document.title.startsWith('knurl;')"))
                        titles.append(self.js("return document.title.slice(0, 6)"))
                    self.assertEqual(titles[-1], "knurl;", "the new version did not arrive by the second reload")
                    WebDriverWait(self.d, 10).until(lambda d: d.execute_script("return !document.getElementById('update').hidden"))
                    self.assertIn("new version", self.js("return document.getElementById('update').textContent"))
                    self.d.save_screenshot(os.path.join(OPTS.shots, "web-update.png"))
                    # A page left open looks for a newer one when it comes back
                    # to the front, not again within the hour, and again after
                    # it, and says so as a reload does.
                    serve(build("newest", "<title>knurl|"), 8)
                    front = "document.dispatchEvent(new Event('visibilitychange')); return knurl.looks;"
                    self.assertEqual(self.js(front), 1, "looked again within the hour")
                    self.js("knurl.lookedAt -= 3600 * 1000")
                    self.assertEqual(self.js(front), 2)
                    WebDriverWait(self.d, 30).until(lambda d: d.execute_script(
                        "return !document.getElementById('update-use').hidden"))
                    self.assertIn("new version", self.js("return document.getElementById('update-said').textContent"))
                finally:
                    self.d.execute_async_script("""var done = arguments[arguments.length - 1];
                        navigator.serviceWorker.getRegistrations().then(function (r) {
                          return Promise.all(r.map(function (x) { return x.unregister(); })); })
                          .then(function () { return caches.keys(); })
                          .then(function (k) { return Promise.all(k.map(function (n) { return caches.delete(n); })); })
                          .then(function () { done(); });""")
                    self.d.get("about:blank")
                    server.shutdown()
        finally:
            shutil.rmtree(work, ignore_errors=True)

    def test_my_wheels(self):
        self.load(fragment(["--tpi", "25", "--helix", "30", "0.75"]))
        self.js("localStorage.removeItem('knurl.wheels')")
        self.load(fragment(["--tpi", "25", "--helix", "30", "--tol", "2%", "0.75"]))

        def mine():
            return self.js("return Array.from(document.querySelectorAll('#mine-list .use')).map(function (b) { return b.textContent; })")

        self.put("mine-name", "Shop 25")
        self.tap("#mine-save")
        self.assertEqual(mine(), ["Shop 25"])
        stored = self.js("return JSON.parse(localStorage.getItem('knurl.wheels'))")
        self.assertEqual([(w["name"], w["words"]) for w in stored], [("Shop 25", ["--tpi", "25", "--helix", "30"])])
        self.assertIsInstance(stored[0]["id"], str)
        # Kept across loads; one tap puts it in another question.
        self.load(fragment(["--dp", "96", "--tol", "0.001in", "1"]))
        self.assertEqual(mine(), ["Shop 25"])
        self.tap("#mine-list .use")
        WebDriverWait(self.d, 10).until(lambda d: "--tpi" in d.execute_script("return knurl.last.words"))
        words = self.js("return knurl.last.words")
        self.assertEqual(words, ["--tpi", "25", "--helix", "30", "--tol", "0.001in", "1in"])
        self.same_as_native(words)
        # Renamed, exported, deleted, imported.
        self.tap("#mine-list button[aria-label='Rename Shop 25']")
        box = self.d.find_element(By.CSS_SELECTOR, "#mine-list input")
        box.send_keys(Keys.CONTROL, "a")
        box.send_keys("Lathe 2", Keys.ENTER)
        self.load()
        self.assertEqual(mine(), ["Lathe 2"])
        self.stub_clipboard()
        self.tap("#mine-export")
        link = self.js("return window.copied[0]")
        self.assertIn("#wheels=", link)
        self.tap("#mine-list button[aria-label='Delete Lathe 2']")
        self.assertEqual(mine(), [])
        self.load()
        self.assertEqual(mine(), [])
        self.d.get(link)
        WebDriverWait(self.d, 30).until(lambda d: d.execute_script("return document.body.hasAttribute('data-ready')"))
        self.assertEqual(mine(), ["Lathe 2"])
        self.assertNotIn("wheels=", self.js("return location.hash"))
        self.assertIn("Added from the link: Lathe 2", self.js("return document.getElementById('mine-said').textContent"))
        self.assertEqual(self.violations(), [])
        self.js("localStorage.removeItem('knurl.wheels')")

    def test_refusals_by_code(self):
        # Typed into the form: the page's words from the refusal's code and
        # figures, beside the field named and marked, quoting what was typed.
        cases = [
            ("teeth", "0", ["Teeth", "\u201c0\u201d", "whole number", "32767"]),
            ("teeth", "40000", ["Teeth", "\u201c40000\u201d", "whole number"]),
            ("blank", "0", ["Blank diameter", "\u201c0\u201d", "more than zero"]),
        ]
        for field, typed, said in cases:
            with self.subTest(field=field, typed=typed):
                self.load()
                self.put(field, typed)
                self.settle()
                words, tied = self.beside(field)
                for w in said:
                    self.assertIn(w, words)
                self.assertNotIn("0in", words)
                self.assertTrue(tied)
                self.assertEqual(self.js("return document.getElementById(arguments[0]).getAttribute('aria-invalid')", field), "true")
        # The figures of a refusal are the planner's: a percentage's limit, a length's.
        self.load(fragment(["--tpi", "25", "1"]))
        self.pick("tolkind", "pct")
        self.put("tol", "101")
        self.settle()
        words = self.beside("tol")[0]
        self.assertIn("\u201c101%\u201d", words)
        self.assertEqual(figures_of(words) - figures_of(json.dumps(self.js("return knurl.last.json"))), set())
        self.pick("tolkind", "len")
        self.put("tol", "0.1")
        self.settle()
        self.assertIn("half a tooth spacing or more (0.0064 in here)", self.beside("tol")[0])
        # An empty end of a range is named and marked, the other left alone.
        self.load(fragment(["--tpi", "25", "--range", "1:2"]))
        self.put("max", "")
        self.settle()
        self.assertIn("To is empty", self.beside("max")[0])
        self.assertEqual(self.js("return [document.getElementById('max').getAttribute('aria-invalid'),"
                                 "document.getElementById('min').getAttribute('aria-invalid')]"), ["true", None])
        self.put("min", "")
        self.settle()
        self.assertIn("From and To are empty", self.beside("min")[0])
        self.d.save_screenshot(os.path.join(OPTS.shots, "web-refusal.png"))
        # "19 mm" with a space is read as the command line reads it.
        self.load(fragment(["--tpi", "25", "1"]))
        self.put("blank", "19 mm")
        self.settle()
        self.assertEqual(self.js("return knurl.last.words"), ["--tpi", "25", "19 mm"])
        self.same_as_native(["--tpi", "25", "19 mm"])
        self.assertEqual(self.shown()["status"], 0)

    def test_units_heard(self):
        # Each field's accessible name says its unit, and changes with it.
        def name(id_):
            return self.d.execute_cdp_cmd("Accessibility.getPartialAXTree", {
                "backendNodeId": self.d.execute_cdp_cmd("DOM.describeNode", {"objectId": self.d.execute_cdp_cmd(
                    "Runtime.evaluate", {"expression": f"document.getElementById('{id_}')"})["result"]["objectId"]})["node"]["backendNodeId"],
                "fetchRelatives": False})["nodes"][0]["name"]["value"]
        self.load(fragment(["--wheel", "0.625", "--teeth", "40", "--tol", "0.002", "0.87"]))
        self.assertEqual([name(i) for i in ("blank", "wheel", "tol")],
                         ["Blank diameter in inches", "Wheel diameter in inches", "Tolerance in inches"])
        self.pick("units", "mm")
        self.settle()
        self.assertEqual(name("blank"), "Blank diameter in millimetres")
        self.pick("tolkind", "pct")
        self.settle()
        self.assertEqual(name("tol"), "Tolerance as a percentage")
        self.load(fragment(["--dp", "96", "--helix", "30", "1"]))
        self.assertEqual(name("helix"), "Helix angle in degrees")

    def test_every_warning_on_top(self):
        # The key carries the answer, how much to take off, and every line
        # the planner marks as a warning; the live region says them all once
        # typing pauses.
        cases = [
            (["--wheel", "19", "--teeth", "60", "0.75"], "did you mean 19mm?", None),
            (["--dp", "96", "--growth", "0.004", "--finish", "0.0001", "0.5"], "parts may finish up to", None),
            (["--wheel", "0.75", "--teeth", "60", "--tol", "0.02mm", "3.1480"], None, "take off 0.0105 in"),
        ]
        for words, warning, more in cases:
            with self.subTest(words=words):
                self.load(fragment(words))
                key = self.js("return document.getElementById('key').textContent")
                if warning:
                    warned = self.js("return Array.from(document.querySelectorAll('#warnings li')).map(function (l) { return l.textContent; })")
                    # Each line once, under its own label.
                    want = [l["label"] + ": " + l["text"][len(l["label"]):].lstrip(" =") if l.get("label") else l["text"]
                            for l in self.js("return knurl.last.json.lines") if l.get("role") == "warning"]
                    self.assertEqual(warned, want)
                    self.assertTrue(any(warning in w for w in warned), warned)
                    self.assertTrue(self.in_view("lines-first"))
                    self.assertTrue(self.js("return document.querySelector('#answer .warning') !== null"))
                if more:
                    self.assertIn(more, key)
                WebDriverWait(self.d, 5).until(lambda d: (warning or more) in d.execute_script(
                    "return document.getElementById('spoken').textContent"))
        self.d.save_screenshot(os.path.join(OPTS.shots, "web-warning.png"))

    def test_saved_wheels_are_never_lost(self):
        def mine():
            return self.js("return Array.from(document.querySelectorAll('#mine-list .use')).map(function (b) { return b.textContent; })")

        def said():
            return self.js("return document.getElementById('mine-said').textContent")

        def choose(text):
            self.answer(text)

        def save(name):
            self.put("mine-name", name)
            self.tap("#mine-save")

        self.load(fragment(["--tpi", "25", "0.75"]))
        self.js("localStorage.removeItem('knurl.wheels')")
        self.load(fragment(["--tpi", "25", "0.75"]))
        save("Left-hand 30 TPI")
        self.load(fragment(["--dp", "96", "0.75"]))
        save("Big 96 DP")
        # A name in use asks first: cancelled, kept both, replaced.
        self.load(fragment(["--dp", "128", "0.75"]))
        save("Big 96 DP")
        self.assertIn("in your list already", said())
        choose("Cancel")
        self.assertEqual(mine(), ["Left-hand 30 TPI", "Big 96 DP"])
        save("Big 96 DP")
        choose("Replace it")
        self.assertEqual(mine(), ["Left-hand 30 TPI", "Big 96 DP"])
        self.assertEqual(self.js("return knurl.mine.load()[1].words"), ["--dp", "128"])
        # Two windows on one list: a delete in one shows in the other, and the
        # other's delete goes by id, never by place in the list.
        first = self.d.current_window_handle
        self.d.switch_to.new_window("tab")
        self.load()
        second = self.d.current_window_handle
        self.tap("#mine-list button[aria-label='Delete Left-hand 30 TPI']")
        self.assertEqual(mine(), ["Big 96 DP"])
        self.d.switch_to.window(first)
        WebDriverWait(self.d, 5).until(lambda d: mine() == ["Big 96 DP"])
        self.d.switch_to.window(second)
        save("Spare")
        self.d.switch_to.window(first)
        WebDriverWait(self.d, 5).until(lambda d: mine() == ["Big 96 DP", "Spare"])
        self.tap("#mine-list button[aria-label='Delete Spare']")
        self.d.switch_to.window(second)
        WebDriverWait(self.d, 5).until(lambda d: mine() == ["Big 96 DP"])
        self.d.close()
        self.d.switch_to.window(first)
        # A link's wheels are added beside yours; replacing yours of the same name is a choice.
        link = ("#wheels=" + urllib.parse.quote(json.dumps([["Big 96 DP", ["--dp", "160"]], ["Knurl 2", ["--tpi", "20"]]])))
        self.d.get(self.url + link)
        WebDriverWait(self.d, 30).until(lambda d: d.execute_script("return document.body.hasAttribute('data-ready')"))
        self.assertEqual(mine(), ["Big 96 DP", "Big 96 DP", "Knurl 2"])
        self.assertIn("beside yours", said())
        self.d.save_screenshot(os.path.join(OPTS.shots, "web-wheels-link.png"))
        choose("Replace mine of those names")
        self.assertEqual([(w["name"], w["words"]) for w in self.js("return knurl.mine.load()")],
                         [("Big 96 DP", ["--dp", "160"]), ("Knurl 2", ["--tpi", "20"])])
        # The same link again adds nothing twice.
        self.d.get(self.url + link)
        WebDriverWait(self.d, 30).until(lambda d: d.execute_script("return document.body.hasAttribute('data-ready')"))
        self.assertEqual(mine(), ["Big 96 DP", "Knurl 2"])
        # To a file and back: the file's format, and its wheels added beside.
        self.js("window.blobs = []; var make = URL.createObjectURL; URL.createObjectURL = function (b) {"
                "window.blobs.push(b); return make.call(URL, b); };")
        self.tap("#mine-file-save")
        self.d.set_script_timeout(10)
        text = self.d.execute_async_script("var done = arguments[arguments.length - 1]; window.blobs[0].text().then(done);")
        kept = json.loads(text)
        self.assertEqual(kept, {"knurl-wheels": 1, "wheels": [{"name": "Big 96 DP", "words": ["--dp", "160"]},
                                                               {"name": "Knurl 2", "words": ["--tpi", "20"]}]})
        self.js("localStorage.removeItem('knurl.wheels')")
        self.load()
        with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as f:
            f.write(text)
        try:
            self.d.find_element(By.ID, "mine-file").send_keys(f.name)
            WebDriverWait(self.d, 5).until(lambda d: mine() == ["Big 96 DP", "Knurl 2"])
            self.assertIn("Added from the file", said())
        finally:
            os.unlink(f.name)
        self.js("knurl.mine.fromFile('{\"wheels\": []}')")
        self.assertIn("no file of knurl wheels", said())
        # The saved wheels as a pick list beside the blank.
        self.assertEqual(self.js("return Array.from(document.getElementById('mine-pick').options).slice(1).map(function (o) { return o.text; })"),
                         ["Big 96 DP", "Knurl 2"])
        self.pick("mine-pick", self.js("return knurl.mine.load()[1].id"))
        WebDriverWait(self.d, 10).until(lambda d: "--tpi" in d.execute_script("return knurl.last.words"))
        self.assertEqual(self.js("return knurl.last.words")[:2], ["--tpi", "20"])
        self.assertEqual(self.violations(), [])
        self.js("localStorage.removeItem('knurl.wheels')")

    def test_no_wheel_lost_by_a_tap(self):
        def mine():
            return self.js("return knurl.mine.load().map(function (w) { return [w.name, w.words.join(' ')]; })")

        def said():
            return self.js("return document.getElementById('mine-said').textContent")

        def choose(text):
            self.answer(text)

        def save(words, name, *answers):
            self.load(fragment(words + ["0.75"]))
            self.put("mine-name", name)
            self.tap("#mine-save")
            for a in answers:
                choose(a)

        self.load()
        self.js("localStorage.removeItem('knurl.wheels')")
        save(["--dp", "96"], "Shop")
        save(["--tpi", "25"], "Shop", "Keep both")
        ids = self.js("return knurl.mine.load().map(function (w) { return w.id; })")
        # Several of the name: it asks which, naming each by its words, and replaces that one alone, in its place.
        save(["--tpi", "30"], "Shop")
        self.assertIn("2 wheels named Shop", said())
        choose("Replace --dp 96")
        self.assertEqual(mine(), [["Shop", "--tpi 30"], ["Shop", "--tpi 25"]])
        self.assertIn("Replaced Shop (--dp 96)", said())
        self.assertEqual(self.js("return knurl.mine.load().map(function (w) { return w.id; })"), ids)
        save(["--dp", "128"], "Coarse")
        # A rename to a name in use asks first.
        self.tap("#mine-list li:nth-child(3) button[aria-label='Rename Coarse']")
        box = self.d.find_element(By.CSS_SELECTOR, "#mine-list input")
        box.send_keys(Keys.CONTROL, "a")
        box.send_keys("Shop", Keys.ENTER)
        self.assertIn("in your list already", said())
        self.assertEqual(mine()[2], ["Coarse", "--dp 128"])
        choose("Choose another name")
        box.send_keys(Keys.CONTROL, "a")
        box.send_keys("Fine", Keys.ENTER)
        self.assertEqual(mine()[2], ["Fine", "--dp 128"])
        # Delete says so, with an Undo that brings the wheel back, id and place.
        before = self.js("return knurl.mine.load()")
        self.tap("#mine-list li:nth-child(2) button[aria-label='Delete Shop']")
        self.assertEqual(mine(), [["Shop", "--tpi 30"], ["Fine", "--dp 128"]])
        self.assertEqual(said(), "Deleted Shop.Undo")
        # Two windows: the other shows the deletion, and keeps a rename being typed, with its focus,
        # while this one undoes it and saves another wheel.
        first = self.d.current_window_handle
        self.d.switch_to.new_window("tab")
        self.load()
        second = self.d.current_window_handle
        self.tap("#mine-list button[aria-label='Rename Fine']")
        box = self.d.find_element(By.CSS_SELECTOR, "#mine-list input")
        box.send_keys(Keys.CONTROL, "a")
        box.send_keys("Fin")
        self.d.switch_to.window(first)
        choose("Undo")
        self.assertEqual(self.js("return knurl.mine.load()"), before)
        self.assertIn("Brought back Shop", said())
        save(["--tpi", "20"], "Spare")
        self.d.switch_to.window(second)
        WebDriverWait(self.d, 5).until(lambda d: len(d.find_elements(By.CSS_SELECTOR, "#mine-list li")) == 4)
        self.assertEqual(self.js("return Array.from(document.querySelectorAll('#mine-list .use')).map(function (b) { return b.textContent; })"),
                         ["Shop", "Shop", "Spare"])
        self.assertEqual(self.js("var e = document.activeElement; return [e.tagName, e.value]"), ["INPUT", "Fin"])
        box.send_keys("est", Keys.ENTER)
        self.assertEqual([n for n, _ in mine()], ["Shop", "Shop", "Finest", "Spare"])
        self.d.close()
        self.d.switch_to.window(first)
        WebDriverWait(self.d, 5).until(lambda d: "Finest" in d.execute_script("return document.getElementById('mine-list').textContent"))
        self.assertEqual(self.violations(), [])
        self.js("localStorage.removeItem('knurl.wheels')")

    def test_knurls_file_round_trips_through_the_page(self):
        # A file knurl --save wrote opens in the page's "Add wheels from a
        # file"; the page's "Save my wheels to a file" gives it back, and
        # knurl --mine reads the same wheels in the same order.
        def mine():
            return self.js("return Array.from(document.querySelectorAll('#mine-list .use')).map(function (b) { return b.textContent; })")

        folder = tempfile.mkdtemp()
        try:
            first, back = os.path.join(folder, "first.json"), os.path.join(folder, "back.json")
            for words in (["--dp", "96", "--save", "Shop 96"], ["--din", "RGE 0,8", "--save", "Rändel \"RGE\" 0,8"],
                          ["--wheel", "0.75in", "--teeth", "72", "--helix", "30", "--allow", "0.002in", "--save", "Left 30"]):
                out, err, status = native(["--wheels", first] + words)
                self.assertEqual(status, 0, err)
            self.load()
            self.js("localStorage.removeItem('knurl.wheels')")
            self.load()
            self.d.find_element(By.ID, "mine-file").send_keys(first)
            WebDriverWait(self.d, 5).until(lambda d: mine() == ["Shop 96", "Rändel \"RGE\" 0,8", "Left 30"])
            self.js("window.blobs = []; var make = URL.createObjectURL; URL.createObjectURL = function (b) {"
                    "window.blobs.push(b); return make.call(URL, b); };")
            self.tap("#mine-file-save")
            self.d.set_script_timeout(10)
            text = self.d.execute_async_script("var done = arguments[arguments.length - 1]; window.blobs[0].text().then(done);")
            with open(back, "w", encoding="utf-8") as f:
                f.write(text)
            listed = [json.loads(native(["--wheels", path, "--mine", "--json"])[0])["lines"][1:] for path in (first, back)]
            self.assertEqual([(l["name"], l["words"]) for l in listed[1]], [(l["name"], l["words"]) for l in listed[0]])
            self.assertEqual([l["name"] for l in listed[1]], ["Shop 96", "Rändel \"RGE\" 0,8", "Left 30"])
            self.js("localStorage.removeItem('knurl.wheels')")
        finally:
            shutil.rmtree(folder)

    def test_share_copies_the_link(self):
        self.load(EXAMPLE)
        self.put("dp", "128")
        self.settle()
        self.stub_clipboard()
        self.d.find_element(By.ID, "share").click()
        WebDriverWait(self.d, 5).until(lambda d: d.execute_script("return document.getElementById('shared').textContent"))
        link = self.js("return window.copied[0]")
        self.assertEqual(link, self.js("return location.href"))
        self.assertEqual(self.words(), ["--dp", "128", "--helix", "30", "1/2in"])
        self.assertEqual(self.js("return document.getElementById('shared').textContent"), "Link copied.")
        # An edit that changes the link takes back what was said of the old one; one that does not, keeps it.
        self.edit()
        self.assertEqual(self.js("return document.getElementById('shared').textContent"), "Link copied.")
        self.put("dp", "96")
        self.settle()
        self.assertEqual(self.js("return document.getElementById('shared').textContent"), "")
        # Where the browser can share, the system's own sheet gets the link.
        self.js("window.sharedWith = null; navigator.share = function (d) { window.sharedWith = d; return Promise.resolve(); };")
        self.tap("#share")
        WebDriverWait(self.d, 5).until(lambda d: d.execute_script("return window.sharedWith"))
        self.assertEqual(self.js("return window.sharedWith.url"), self.js("return location.href"))
        self.assertEqual(self.js("return document.getElementById('shared').textContent"), "Link shared.")

    # A chart answer as the planner's schema gives it: blanks from 1/4 in to
    # 2 in in 64ths, for a page that must print it before the planner does.
    @staticmethod
    def chart_answer():
        lines, rows = [{"key": "chart", "role": "detail", "label": "Chart", "tpi": {"value": 25, "text": "25"},
                        "pattern": "diagonal", "angle": {"value": 30, "text": "30"},
                        "tolerance": {"value": 0.0013, "unit": "in", "text": "0.0013 in"},
                        "text": "Chart = 25 TPI diagonal 30 deg, blank +/-0.0013 in"},
                       {"key": "spacing", "spacing": {"value": 0.04, "unit": "in"}, "text": "Tooth spacing = 0.0400 in"}], 0
        for n in range(16, 129):
            size = n / 64
            crests = round(size * 3.141592653589793 / 0.04)
            turn = crests * 0.04 / 3.141592653589793
            whole, top, bottom = n // 64, n % 64, 64
            while top and top % 2 == 0:
                top, bottom = top // 2, bottom // 2
            fraction = {"num": n // (64 // bottom), "den": bottom,
                        "text": (f"{whole}-" if whole else "") + f"{top}/{bottom}" if top else f"{whole}"}
            verdict = "as_it_is" if abs(turn - size) < 0.0013 else "turn_to"
            lines.append({"key": "chart_row", "role": "answer", "size": {"value": size, "unit": "in", "text": f"{size:.4f} in"},
                          "fraction": fraction, "verdict": verdict,
                          "diameter": {"value": turn, "unit": "in", "text": f"{turn:.4f} in"},
                          "crests": {"value": crests, "text": f"{crests} crests"}, "text": f"row {n}"})
            rows += 1
        lines.append({"key": "tolerance", "role": "detail", "tolerance": {"value": 0.0013, "unit": "in", "text": "0.0013 in"},
                      "percent": {"value": 10, "text": "10%"}, "from": "by default", "text": "tolerance"})
        return {"schema": 3, "question": "chart", "argv": ["--tpi", "25", "--helix", "30", "--chart", "1/4in:2in"],
                "unit": "in", "lines": lines}, rows

    def printed(self, width, height):
        """The page printed to PDF on paper of width x height inches: its
        pages' texts, a line for each piece of text laid out."""
        pdf = self.d.execute_cdp_cmd("Page.printToPDF", {"paperWidth": width, "paperHeight": height,
                                                         "preferCSSPageSize": False})["data"]
        return pdf_pages_text(base64.b64decode(pdf))

    def test_every_figure_is_the_planners(self):
        # Every row of the planner's table of decisions (its charts among
        # them) and the cases where the page once rounded its own way, opened
        # as links: every figure the page shows, in the key, the live region,
        # the answer, the picture, the chart and on paper, is one of the
        # texts of knurl --json for the same question.
        with open(OPTS.plan_tests, encoding="utf-8") as f:
            rows = table_questions(f.read(), "decides")
        self.assertGreater(len(rows), 30)
        rows += [["--dp", "64", "9/32"], ["--dp", "96", "--chart", "1/64:2"], ["--identify", "--spacing", "0.049999in"],
                 ["--dp", "96", "--growth", "0.003", "--finish", "0.0001", "5/8"], ["--tpi", "100", "3"]]
        seen = set()
        for words in rows:
            if tuple(words) in seen:
                continue
            seen.add(tuple(words))
            with self.subTest(words=words):
                self.js("document.getElementById('spoken').textContent = ''")
                self.ask(words)
                WebDriverWait(self.d, 5, poll_frequency=0.05).until(lambda d: d.execute_script(
                    "return document.getElementById('spoken').textContent !== ''"))
                shown = self.js("""
                    return ['said', 'spoken', 'answer', 'picture', 'chart', 'asked'].map(function (id) {
                        var e = document.getElementById(id);
                        return e.hidden ? '' : e.textContent; }).join('\\n');""")
                if self.js("return !document.getElementById('chart').hidden"):
                    shown += "\n" + "\n".join(self.printed(8.27, 11.69))
                out = subprocess.run([OPTS.native, "--json"] + words, capture_output=True, check=False).stdout
                texts = json_texts(json.loads(out))
                known = figures_of("\n".join(texts))
                # A sign the page says in words ("take off 0.0105 in") drops from the figure.
                known |= {f.lstrip("+-/\u2212\u00b1") for f in known}
                # A tolerance the page heads with a plus-or-minus sign is the planner's figure too.
                page = {f.lstrip("\u00b1") for f in figures_of(shown)}
                self.assertEqual(sorted(page - known), [], "figures the planner did not print")

    def test_the_chart_prints(self):
        answer, rows = self.chart_answer()
        self.load(fragment(["--tpi", "25", "--helix", "30", "1"]))
        self.js("knurl.draw({ words: [], out: 'the chart', err: '', status: 0, json: arguments[0] })", answer)
        self.assertEqual(self.js("return document.querySelectorAll('#chart tbody tr').length"), rows)
        self.assertFalse(self.js("return document.getElementById('print').hidden"))
        self.assertEqual(self.js("return document.getElementById('figure').textContent"), "Chart 0.2500 in to 2.0000 in")
        self.assertEqual(self.violations(), [])
        for paper, (width, height) in (("A4", (8.27, 11.69)), ("Letter", (8.5, 11))):
            with self.subTest(paper):
                pages = self.printed(width, height)
                self.assertGreaterEqual(len(pages), 2)
                heading = "Chart = 25 TPI diagonal 30 deg, blank +/-0.0013 in, sizes 0.2500 in to 2.0000 in"
                for page in pages:
                    # Every page names the whole question.
                    self.assertEqual(" ".join(page.splitlines())[:len(heading)], heading)
                    self.assertIn("Crests", page.splitlines(), "a page without the table's head")
                    for form_word in ("Blank diameter", "My wheels", "Copy link", "Question", "Answer"):
                        self.assertNotIn(form_word, page)
                # Every row once, its cells in order on one page: no row cut in two.
                cells = self.js("return Array.from(document.querySelectorAll('#chart tbody tr')).map(function (r) {"
                                "return Array.from(r.cells).map(function (c) { return c.textContent; }).filter(Boolean).join('\\n'); })")
                for row in cells:
                    self.assertEqual(sum(("\n" + p + "\n").count("\n" + row + "\n") for p in pages), 1, row)

    def test_the_hands_order(self):
        # On a phone the blank is the form's first field, on the first screen,
        # with the saved wheels as a pick list right after it; Back treats an
        # edit and a saved wheel alike: neither adds a step to the history.
        try:
            self.phone()
            self.load(fragment(["--tpi", "25", "0.75"]))
            self.js("localStorage.setItem('knurl.wheels', JSON.stringify([{ id: 'a', name: 'Shop 30', words: ['--tpi', '30'] }]))")
            self.d.get("about:blank")
            self.load(fragment(["--tpi", "25", "0.75"]))
            first = self.js("return Array.from(document.querySelectorAll('#ask input, #ask select')).filter(function (e) {"
                            "return e.getClientRects().length; }).slice(0, 3).map(function (e) { return e.id; })")
            self.assertEqual(first[0], "blank")
            self.assertIn("mine-pick", first)
            self.assertTrue(self.in_view("blank"), "the blank is below the first screen")
            self.d.save_screenshot(os.path.join(OPTS.shots, "web-phone-order.png"))
            steps = self.js("return history.length")
            self.put("blank", "0.8")
            self.settle()
            self.pick("mine-pick", "a")
            WebDriverWait(self.d, 10).until(lambda d: "30" in d.execute_script("return knurl.last.words"))
            self.assertEqual(self.js("return history.length"), steps)
        finally:
            self.js("localStorage.removeItem('knurl.wheels')")
            self.desktop()

    def test_print(self):
        # A single answer printed states its question; a millimetre chart has
        # no fraction column; the legend reads in black and white.
        self.load(EXAMPLE)
        pages = self.printed(8.27, 11.69)
        self.assertIn("knurl --dp 96 --helix 30 1/2in", " ".join(pages[0].splitlines()))
        self.d.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        try:
            marks = self.js("return ['first', 'lands', 'crest'].map(function (c) {"
                            "var s = getComputedStyle(document.querySelector('.swatch.' + c));"
                            "return [s.borderTopStyle, s.borderTopWidth, s.borderTopColor]; })")
        finally:
            self.d.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})
        self.assertEqual(len({tuple(m[:2]) for m in marks}), 3, "the legend's marks differ by colour alone")
        self.assertTrue(all(m[2] == "rgb(0, 0, 0)" for m in marks), marks)
        self.load(fragment(["--mm", "--pitch", "1", "--chart", "10:12"]))
        self.assertEqual(self.js("return getComputedStyle(document.querySelector('#chart thead tr.cols th:nth-child(2)')).display"), "none")
        pages = self.printed(8.27, 11.69)
        self.assertNotIn("Fraction", pages[0])
        self.assertIn("Chart = 1 mm straight", " ".join(pages[0].splitlines()))

    def test_the_chart_from_the_planner(self):
        self.load()
        if not self.js("return !!knurl.options()['--chart']"):
            self.skipTest("this planner has no --chart yet: the chart view is checked against the JSON schema alone")
        self.click("plan", "chart")
        self.put("min", "0.25")
        self.put("max", "1")
        self.settle()
        words = self.js("return knurl.last.words")
        self.assertIn("--chart", words)
        self.same_as_native(words)
        rows = self.js("return knurl.last.json.lines.filter(function (l) { return l.key === 'chart_row'; }).length")
        self.assertGreater(rows, 10)
        self.assertEqual(self.js("return document.querySelectorAll('#chart tbody tr').length"), rows)
        pages = self.printed(8.27, 11.69)
        self.assertTrue(pages[0].startswith("Chart = "), pages[0][:80])

    def test_the_answer_comes_first(self):
        try:
            for width, height in ((360, 640), (412, 915)):
                with self.subTest(width=width):
                    self.phone(width, height)
                    self.load(EXAMPLE)
                    self.assertTrue(self.in_view("key"), "the first screen does not show the answer")
                    self.assertEqual(self.js("return document.getElementById('key-question').textContent"), "What to turn to")
                    self.assertEqual(self.js("return document.getElementById('figure').textContent"), "Turn to 0.5000 in")
                    self.assertIn("48 crests", self.js("return document.getElementById('figure-more').textContent"))
                    self.assertGreaterEqual(self.js(
                        "return parseFloat(getComputedStyle(document.getElementById('figure')).fontSize) /"
                        "parseFloat(getComputedStyle(document.body).fontSize)"), 2)
                    # Editing any field leaves the figure in view above it.
                    hidden_by_key = self.js("""
                        var key = document.getElementById('key'), bad = [];
                        document.querySelectorAll('#ask input, #ask select').forEach(function (f) {
                            if (!f.getClientRects().length || f.type === 'radio') return;
                            f.focus();
                            var k = key.getBoundingClientRect(), r = f.getBoundingClientRect();
                            if (k.top < 0 || k.bottom > innerHeight || r.top < k.bottom - 1 || r.bottom > innerHeight) bad.push(f.id);
                        });
                        return bad;""")
                    self.assertEqual(hidden_by_key, [])
            # A wide screen: answer and form side by side.
            self.d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                   {"width": 1280, "height": 800, "deviceScaleFactor": 1, "mobile": False})
            self.load(EXAMPLE)
            key, form = self.js("return ['key', 'ask'].map(function (id) { var r = document.getElementById(id).getBoundingClientRect();"
                                "return [r.left, r.right, r.top]; })")
            self.assertTrue(key[1] <= form[0] or form[1] <= key[0], "answer and form are not side by side")
            self.assertLess(max(key[2], form[2]), 200)
        finally:
            self.desktop()

    def test_a_decimal_comma(self):
        # A comma locale's keypad types a decimal comma: in a field of one
        # number it is read as the point, the field says so under it in the
        # planner's words, shows what was typed, and the link has the point.
        comma = json.loads(subprocess.run([OPTS.native, "--list-options"], capture_output=True, text=True, check=True).stdout)["comma"]
        cases = [
            ([], "blank", "0,87", "0.87in"),
            ([("form", "tpi")], "tpi", "25,4", "25.4"),
            ([("form", "tpi")], "tol", "0,002", "0.002in"),
            ([("form", "din")], "din", "RGE 0,8", "RGE 0,8"),
        ]
        for picks, id_, typed, word in cases:
            with self.subTest(field=id_, typed=typed):
                self.load()
                for p, v in picks:
                    self.pick(p, v)
                self.put(id_, typed)
                self.settle()
                self.assertEqual(self.value(id_), typed)
                self.assertIn(word, self.js("return knurl.last.words"))
                self.assertIn(word, self.words())
                self.same_as_native(self.js("return knurl.last.words"))
                note = self.js("var n = document.getElementById('read-' + arguments[0]); return n && !n.hidden ? n.textContent : ''", id_)
                self.assertEqual(note, comma.replace("%", word.replace("in", "")) if word != typed else "")
        # Half a number with its comma waits, as one with its point does.
        self.load()
        self.put("blank", "0,")
        self.assertIn("Finish typing", self.js("return document.getElementById('why-blank').textContent"))

    def test_the_answer_is_small(self):
        # Two warnings, an advice line and a verdict that warns: on a 390 x
        # 844 phone the pinned answer takes at most a third of the screen,
        # each line under its own label and once, the lines open on a tap;
        # with the keyboard open (440 px high) the key figure and the field
        # being typed in are both in view.
        words = ["--dp", "96", "--growth", "0.004", "--finish", "0.0001", "--width", "1", "0.5"]
        try:
            self.phone(390, 844)
            self.load(fragment(words))
            lines = [l for l in self.js("return knurl.last.json.lines") if l.get("role") == "warning"]
            self.assertEqual(sorted(l["label"] for l in lines), ["Advice", "Warning", "Warning", "Within finished tolerance"])
            self.assertLessEqual(self.js("return document.getElementById('key').getBoundingClientRect().height"), 844 / 3)
            self.assertTrue(self.in_view("figure"))
            self.assertEqual(self.js("return document.getElementById('lines-first').textContent"),
                             "Warning \u00b7 Advice \u00b7 Within finished tolerance")
            self.assertFalse(self.js("return document.getElementById('warnings').checkVisibility()"))
            self.d.find_element(By.ID, "lines-first").click()
            items = self.js("return Array.from(document.querySelectorAll('#warnings li')).map(function (l) { return l.textContent; })")
            self.assertEqual(len(items), 4)
            self.assertEqual([i for i in items if re.match(r"(\w+): \1\b", i)], [], "a label said twice")
            self.assertTrue(self.in_view("warnings"))
            self.assertEqual(self.js("return document.getElementById('key').textContent.split('Advice').length - 1"), 2,
                             "the advice said other than once in its line and once in the labels")
            self.d.save_screenshot(os.path.join(OPTS.shots, "web-lines-open.png"))
            self.phone(390, 440)
            self.load(fragment(words))
            hidden_by_key = self.js("""
                var key = document.getElementById('key'), figure = document.getElementById('figure'), bad = [];
                document.querySelectorAll('#ask input, #ask select').forEach(function (f) {
                    if (!f.getClientRects().length || f.type === 'radio') return;
                    f.focus();
                    var k = key.getBoundingClientRect(), g = figure.getBoundingClientRect(), r = f.getBoundingClientRect();
                    if (g.top < 0 || g.bottom > innerHeight + 1 || r.top < k.bottom - 1 || r.bottom > innerHeight + 1) bad.push(f.id);
                });
                return bad;""")
            self.assertEqual(hidden_by_key, [], "fields that leave the key figure out of view, or lie under it")
            self.d.save_screenshot(os.path.join(OPTS.shots, "web-keyboard-open.png"))
        finally:
            self.desktop()

    def test_typing_never_stalls(self):
        # At 4x CPU slowdown, each key from its event to its answer on
        # screen, laid out, against a static page that does the least of the
        # same job: the page as it stands without its scripts, which on each
        # key writes that key's answer, taken from the page, into the same
        # elements in the next frame and lays it out. Both in one run, in
        # turn; the figures are ratios of the two.
        shown_at = ("var k = window.keyed[window.keyed.length - 1], l = knurl.last;"
                    "return [k.handler, l.drawn - k.at, (l.textDrawn || l.drawn) - k.at, l.pictured - k.at];")
        states = "return ['answer', 'figure-lead', 'figure-big', 'figure-more'].map(function (id) { " \
                 "return document.getElementById(id).textContent; });"

        def type_keys(id_, keys, read, seen=None, plain=False):
            field = self.d.find_element(By.ID, id_)
            field.click()
            self.keys(Keys.END)
            got = []
            for n, k in enumerate(keys, 1):
                self.keys(k)
                if plain:
                    WebDriverWait(self.d, 30).until(lambda d: d.execute_script("return window.done >= arguments[0]", n))
                else:
                    self.settle()
                time.sleep(0.05)
                got.append(self.js(read))
                if seen is not None:
                    seen.append(self.js(states))
            return got

        def listen():
            self.js("""
                window.keyed = [];
                window.addEventListener('input', function (e) { window.began = performance.now(); }, true);
                window.addEventListener('input', function (e) {
                    window.keyed.push({ handler: performance.now() - window.began, at: e.timeStamp }); });""")

        def keyed(words):
            self.d.get("about:blank")
            self.load(fragment(words))
            WebDriverWait(self.d, 30).until(lambda d: d.execute_script("return knurl.inWorker()"))
            listen()

        # The static page for a question: the page's answer as it stands,
        # without its scripts; on key i it shows the page's answer to key i.
        work = tempfile.mkdtemp()
        statics = {}

        def static(name, seen):
            html = self.js("""
                var d = document.documentElement.cloneNode(true), was = document.querySelectorAll('input');
                // The fields as they stand, which a clone takes only from their attributes.
                d.querySelectorAll('input').forEach(function (e, i) {
                  if (was[i].type === 'radio' || was[i].type === 'checkbox') e.toggleAttribute('checked', was[i].checked);
                  else e.setAttribute('value', was[i].value); });
                d.querySelectorAll('script, link[rel=manifest]').forEach(function (e) { e.remove(); });
                return '<!doctype html>\\n' + d.outerHTML.replace('</body>', '<script>' + arguments[0] + '</script></body>');""",
                           "var seen = " + json.dumps(seen) + ", n = 0;"
                           "window.addEventListener('input', function (e) { var at = e.timeStamp, s = seen[n++ % seen.length];"
                           "  requestAnimationFrame(function () {"
                           "    ['answer', 'figure-lead', 'figure-big', 'figure-more'].forEach(function (id, i) {"
                           "      document.getElementById(id).textContent = s[i]; });"
                           "    void document.getElementById('key').offsetHeight;"
                           "    window.last = performance.now() - at; window.done = n; }); });")
            path = os.path.join(work, name + ".html")
            with open(path, "w", encoding="utf-8") as f:
                f.write(html)
            statics[name] = "file://" + path

        def plain(name, words, field):
            self.d.get("about:blank")
            self.d.get(statics[name] + "#" + fragment(words))
            WebDriverWait(self.d, 30).until(lambda d: d.execute_script("return document.readyState === 'complete'"))
            return field

        short_keys = ["2", Keys.BACKSPACE] * 5 + ["2"]
        long_keys = [Keys.BACKSPACE, "3"] * 7
        short_q, long_q = ["--dp", "96", "1.11"], ["--dp", "160", "--range", "1:63"]

        def one_round(first):
            self.throttle(4)
            try:
                # One key first, not counted: the first answer of a fresh page
                # also compiles the page's code for the path it takes.
                seen_short, seen_long = ([], []) if first else (None, None)
                keyed(short_q)
                short = type_keys("blank", short_keys, shown_at, seen_short)[1:]
                if first:
                    static("short", seen_short)
                keyed(long_q)
                long_ = [k for i, k in enumerate(type_keys("max", long_keys, shown_at, seen_long)) if i % 2][1:]
                if first:
                    static("long", seen_long)
                # The static pages, the same keys at the same slowdown.
                ps = type_keys(plain("short", short_q, "blank"), short_keys, "return window.last;", plain=True)[1:]
                pl = [k for i, k in enumerate(type_keys(plain("long", long_q, "max"), long_keys, "return window.last;", plain=True))
                      if i % 2][1:]
            finally:
                self.throttle(1)
            return short, long_, ps, pl

        # A short answer's median key within 4 times the static page's; the
        # longest answer's slowest key within 8 times (its rows are drawn as
        # well as its text). The page answers in a worker, and on a machine
        # busy with other builds its two threads wait more than the static
        # page's one: 2.86 and 4.79 were seen there, 1.5 and 2.6 when quiet.
        short_bound, long_bound = 4, 8

        def ratios(short, long_, ps, pl):
            return (statistics.median(k[1] for k in short) / statistics.median(ps), max(k[2] for k in long_) / max(pl))

        # Each key's cost is the least of its rounds, on either page. Work a
        # page does on a key comes back on every round; a pause of a shared
        # machine (CI runs other builds beside this one) does not fall on the
        # same key three times, so a round that holds ends the measuring.
        rounds = []
        try:
            while True:
                rounds.append(one_round(not rounds))
                short = [[min(col) for col in zip(*keys)] for keys in zip(*(r[0] for r in rounds))]
                long_ = [[min(col) for col in zip(*keys)] for keys in zip(*(r[1] for r in rounds))]
                ps = [min(col) for col in zip(*(r[2] for r in rounds))]
                pl = [min(col) for col in zip(*(r[3] for r in rounds))]
                rs, rl = ratios(short, long_, ps, pl)
                if (rs <= short_bound and rl <= long_bound) or len(rounds) == 3:
                    break
        finally:
            shutil.rmtree(work, ignore_errors=True)
        keyed(long_q)
        self.assertEqual(self.shown()["out"], native(long_q)[0])
        said = self.js("return document.getElementById('said').textContent")
        self.assertIn("1.0000 in to 63.0000 in", said)
        # The live region speaks once the page has answered, and never the rows.
        WebDriverWait(self.d, 5).until(lambda d: "63.0000 in" in d.execute_script("return document.getElementById('spoken').textContent"))
        self.assertLess(len(self.js("return document.getElementById('spoken').textContent")), 200, "the live region reads out the rows")
        self.assertIsNone(self.js("return document.getElementById('answer').closest('[aria-live]')"))
        handler = max(k[0] for k in short + long_)
        tries = "" if len(rounds) == 1 else f", each key the least of {len(rounds)} rounds"
        FIGURES.extend([
            f"keystroke at 4x CPU slowdown{tries}: the longest handler {handler:.1f} ms",
            f"keystroke at 4x, short answer on screen: median {statistics.median(k[1] for k in short):.0f} ms, "
            f"most {max(k[1] for k in short):.0f} ms, its picture {statistics.median(k[3] for k in short):.0f} ms; "
            f"static page {statistics.median(ps):.0f} ms; ratio of medians {rs:.2f} (bound {short_bound})",
            f"keystroke at 4x, --dp 160 --range 1:63 rows on screen: median {statistics.median(k[2] for k in long_):.0f} ms, "
            f"most {max(k[2] for k in long_):.0f} ms, its summary {statistics.median(k[1] for k in long_):.0f} ms; "
            f"static page most {max(pl):.0f} ms; ratio of the slowest {rl:.2f} (bound {long_bound})"])
        self.assertLessEqual(rs, short_bound)
        self.assertLessEqual(rl, long_bound)

    # Every control and heading a person can see, with what covers what and
    # which heading is narrower than one of its words.
    COVERED = """
        function seen(e) {
            if (!e.getClientRects().length) return false;
            var st = getComputedStyle(e);
            return st.visibility !== 'hidden' && st.display !== 'none' && !e.closest('.aside');
        }
        var all = Array.from(document.querySelectorAll(
            'button, a[href], input:not([type=radio]), select, textarea, h1, h2, #update-said, #shared, #mine-said'))
            .filter(seen).filter(function (e) { return e.textContent.trim() || !/^(H1|H2|SPAN|P)$/.test(e.tagName); });
        var boxes = all.map(function (e) { return e.getBoundingClientRect(); }), over = [];
        function name(e) { return e.id || e.tagName + ' ' + e.textContent.trim().slice(0, 24); }
        for (var i = 0; i < all.length; ++i)
            for (var j = i + 1; j < all.length; ++j) {
                if (all[i].contains(all[j]) || all[j].contains(all[i])) continue;
                var a = boxes[i], b = boxes[j];
                var w = Math.min(a.right, b.right) - Math.max(a.left, b.left), h = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
                if (w > 0.5 && h > 0.5) over.push(name(all[i]) + ' under ' + name(all[j]));
            }
        var narrow = [];
        Array.from(document.querySelectorAll('h1, h2')).filter(seen).forEach(function (h) {
            var walk = document.createTreeWalker(h, NodeFilter.SHOW_TEXT), t;
            while ((t = walk.nextNode())) {
                var re = /\S+/g, m;
                while ((m = re.exec(t.data))) {
                    var r = document.createRange();
                    r.setStart(t, m.index);
                    r.setEnd(t, m.index + m[0].length);
                    if (r.getClientRects().length > 1) narrow.push(name(h) + ': ' + m[0]);
                }
            }
        });
        return { over: over, narrow: narrow };"""

    def test_nothing_covers_anything(self):
        # Each state the key can be in, the notices and the buttons a question
        # brings, alone and together, at two phones' widths and on paper:
        # no control lies over another, and no heading breaks a word.
        notices = {
            "ready": "var u = document.getElementById('update'); document.getElementById('update-said').textContent = 'A new version is ready.';"
                     "document.getElementById('update-use').hidden = false; u.hidden = false;",
            "updated": "var u = document.getElementById('update'); document.getElementById('update-said').textContent = 'This is a new version.';"
                       "document.getElementById('update-use').hidden = true; u.hidden = false;",
            "copied": "document.getElementById('shared').textContent = 'Copied.';",
        }
        states = [
            ("answer", EXAMPLE, []),
            ("warnings", fragment(["--dp", "96", "--growth", "0.004", "--finish", "0.0001", "0.5"]), []),
            ("chart", fragment(["--tpi", "25", "--helix", "30", "--chart", "1/4:1"]), ["copied"]),
            ("refused link", fragment(["--tpi", "25", "--teeth"]), ["ready"]),
            ("updated", fragment(["--which", "0.75"]), ["updated", "copied"]),
            ("every notice", fragment(["--tpi", "25", "--chart", "1/4:1/2"]), ["ready", "copied"]),
            ("identify", fragment(["--identify", "--crests", "51", "0.75"]), ["updated"]),
        ]
        try:
            for width in (360, 390):
                for name, frag, told in states:
                    for media in ("screen", "print"):
                        with self.subTest(width=width, state=name, media=media):
                            self.phone(width, 844)
                            if media == "print":
                                self.d.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
                            self.load(frag)
                            for t in told:
                                self.js(notices[t])
                            if name == "refused link":
                                self.assertFalse(self.js("return document.getElementById('unlink').hidden"))
                            found = self.js(self.COVERED)
                            self.assertEqual(found["over"], [], "controls that cover others")
                            self.assertEqual(found["narrow"], [], "headings narrower than a word")
                            if media == "screen" and width == 390 and told:
                                self.d.save_screenshot(os.path.join(OPTS.shots, "web-covered-" + name.replace(" ", "-") + ".png"))
        finally:
            self.desktop()

    def test_no_planner_words_in_scripts(self):
        # The page's scripts hold none of the planner's words: no verdict's
        # words, no refusal's, and no table keyed by refusal codes; those
        # come with each answer's JSON.
        plan = os.path.join(os.path.dirname(os.path.abspath(OPTS.plan_tests)), "..", "plan")
        with open(os.path.join(plan, "lines.cpp"), encoding="utf-8") as f:
            lines = f.read()
        verdicts = re.findall(r'\{verdict::\w+, "(\w+)", "([^"]+)"', lines)
        # The answer's own words: each line's label, and the words around its figures.
        answer = {l for l in re.findall(r'\{key::\w+, "\w+", "[^"]*", "([^"]+)"', lines) if " " in l}
        answer |= {w.strip() for m in re.finditer(r'\{fid::\w+, "([^"]*)"(?:, "([^"]*)")?', lines) for w in m.groups()
                   if w and len(w.strip()) > 8 and " " in w.strip()}
        self.assertGreater(len(answer), 20)
        with open(os.path.join(plan, "errors.cpp"), encoding="utf-8") as f:
            faults = re.findall(r'\{err::\w+, "(\w+)", (?:nullptr|"[^"]*"), "([^"]*)"(?:, "[^"]*")?\}', f.read())
        self.assertGreater(len(verdicts), 10)
        self.assertGreater(len(faults), 40)
        options = json.loads(subprocess.run([OPTS.native, "--list-options"], capture_output=True, text=True, check=True).stdout)["options"]
        for name in sorted(os.listdir(OPTS.src)):
            if not name.endswith(".js"):
                continue
            with open(os.path.join(OPTS.src, name), encoding="utf-8") as f:
                code = re.sub(r"^\s*//.*$", "", f.read(), flags=re.M)
            literals = [m.group(2) for m in re.finditer(r'(["\'])((?:\\.|(?!\1).)*)\1', code)]
            with self.subTest(script=name):
                # A verdict whose words are its name is compared by name, which is no wording.
                for vname, words in verdicts:
                    if words != vname:
                        self.assertFalse([t for t in literals if t in (words, ", " + words)], f"the verdict's words {words!r}")
                for code_, why in faults:
                    said = re.search(r"\b" + code_ + r"\s*:\s*(?:function|\"[^\"]* [^\"]*\"|'[^']* [^']*')", code)
                    self.assertIsNone(said and said.group(0), f"words for the refusal {code_}")
                    if len(why) > 12:
                        self.assertFalse([t for t in literals if why[:12] in t], f"the refusal's words {why!r}")
                self.assertEqual(sorted(w for w in answer if any(w in t for t in literals)), [], "the answer's words")
                # No option by name but the two the page asks with: each
                # other comes from the planner's list, with its words.
                self.assertEqual(sorted({m for t in literals for m in re.findall(r"--[a-z][a-z-]*", t)} - {"--json", "--list-options"}), [],
                                 "options named in a script")
                for o in options:
                    phrases = [o["help"], o["form"]["label"], o["form"]["how"], o["form"]["told"]]
                    for words in (w for p in phrases for w in p.split(":") if " " in w.strip("% ") and len(w) > 8):
                        self.assertFalse([t for t in literals if words.strip() in t], f"the words of {o['name']}: {words!r}")

    def test_the_form_follows_the_option_table(self):
        # Every option's field as its row in --list-options says: its id,
        # label, keyboard, unit and the line under it.
        self.load()
        options = json.loads(subprocess.run([OPTS.native, "--list-options"], capture_output=True, text=True, check=True).stdout)["options"]
        for o in options:
            f = o["form"]
            if not f["label"]:
                continue
            for id_, label in zip(f["field"].split(":"), f["label"].split(":")):
                with self.subTest(option=o["name"], field=id_):
                    got = self.js("""
                        var f = document.getElementById(arguments[0]), g = f && f.closest('[data-group]');
                        if (!f) return null;
                        var unit = g.querySelector('.with > span');
                        return { label: knurl.form.label(arguments[0]), keys: f.getAttribute('inputmode') || '',
                                 unit: unit ? (unit.classList.contains('unit') ? 'len' : unit.textContent) : '',
                                 how: (g.querySelector('.how:not([id^=hints])') || {}).textContent || '',
                                 wheel: g.hasAttribute('data-wheel') };""", id_)
                    self.assertIsNotNone(got, "no field")
                    self.assertEqual(got, {"label": label, "keys": f["keys"], "unit": "" if o["kind"] == "tolerance" else f["unit"],
                                           "how": f["how"], "wheel": f["wheel"]})
        # An option added to the table, in a scratch build of the planner,
        # appears in the form with no edit of the page: the page's own form
        # builder run on the scratch planner's --list-options shows its
        # field for the questions it serves, and sends its words.
        root = os.path.dirname(os.path.abspath(OPTS.src))
        work = tempfile.mkdtemp()
        try:
            src = os.path.join(work, "src")
            shutil.copytree(root, src, ignore=shutil.ignore_patterns("build", ".git"))
            with open(os.path.join(src, "plan", "argv.h"), encoding="utf-8") as f:
                argv = f.read()
            row = ('    {"--scratch", &args::width, ask::blank | ask::growth, kind::length, "S", "", 0, "a scratch length",\n'
                   '     "", "Scratch length", "len", "decimal", "the scratch line", "", "", false},\n')
            self.assertIn('    {"--json",', argv)
            with open(os.path.join(src, "plan", "argv.h"), "w", encoding="utf-8") as f:
                f.write(argv.replace('    {"--json",', row + '    {"--json",', 1))
            bin_ = os.path.join(work, "bin")
            subprocess.run([OPTS.cmake, "-DSRC=" + src, "-DBIN=" + bin_, "-P", os.path.join(root, "tests", "web", "native.cmake")],
                           check=True, capture_output=True, env=dict(os.environ, CMAKE_BUILD_PARALLEL_LEVEL="6"))
            listed = subprocess.run([os.path.join(bin_, "knurl"), "--list-options"], capture_output=True, text=True, check=True).stdout
            self.assertIn('"--scratch"', listed)
            with open(OPTS.page, encoding="utf-8") as f:
                page = f.read()
            scratch = os.path.join(work, "scratch.html")
            # The scratch planner's list in place of the page's own, before the form is built.
            stub = ("<script>(function () { var list = " + listed.strip() + "; knurl.options = function () { var o = {};"
                    " list.options.forEach(function (x) { o[x.name] = x; }); return o; }; })();</script>")
            with open(scratch, "w", encoding="utf-8") as f:
                f.write(page.replace("</body>", stub + "</body>", 1))
            self.load(url="file://" + urllib.parse.quote(scratch))
            self.assertEqual(self.js("return knurl.form.label('scratch')"), "Scratch length")
            self.assertFalse(self.js("return document.querySelector('[data-group=scratch]').hidden"))
            self.assertEqual(self.js("return document.getElementById('scratch-how').textContent"), "the scratch line")
            self.js("var f = document.getElementById('scratch'); f.value = '0.5'")
            self.assertEqual(self.js("return knurl.form.vector(knurl.form.read()).words"),
                             ["--wheel", "0.625in", "--teeth", "40", "--scratch", "0.5in", "0.87in"])
            self.click("question", "which")
            self.assertTrue(self.js("return document.querySelector('[data-group=scratch]').hidden"))
        finally:
            shutil.rmtree(work, ignore_errors=True)

    def test_phone(self):
        try:
            for dark in (False, True):
                self.phone(dark=dark)
                # No saved wheel that another test left behind shows in the pictures.
                self.load(EXAMPLE)
                self.js("localStorage.removeItem('knurl.wheels'); localStorage.removeItem('knurl.shown')")
                # The background follows the system's scheme.
                self.load(EXAMPLE)
                shade = self.js("var c = getComputedStyle(document.body).backgroundColor.match(/\\d+/g).map(Number);"
                                "return (c[0] + c[1] + c[2]) / 3;")
                self.assertLess(shade, 64) if dark else self.assertGreater(shade, 192)
                questions = [EXAMPLE_WORDS, ["--help"], ["--dp", "160", "--range", "1:63"],
                             ["--tpi", "25", "y" * 200], ["--identify", "--spacing", "10.1mm", "--over", "8"],
                             ["--tpi", "25", "z" * 10000], ["--tpi", "25", "--helix", "30", "--chart", "1/4:1"]]
                for words in questions:
                    with self.subTest(dark=dark, words=" ".join(w[:12] for w in words)):
                        self.ask(words)
                        self.assertLessEqual(self.js("return document.documentElement.scrollWidth"), 360,
                                             "the page scrolls sideways")
                        small = self.js("""
                            var small = [];
                            document.querySelectorAll('input, select, button, .seg label, label.check').forEach(function (e) {
                                if (e.type === 'checkbox' || !e.getClientRects().length) return;
                                var r = e.getBoundingClientRect();
                                if (r.width < 44 || r.height < 44) small.push((e.id || e.textContent) + ' ' + r.width + 'x' + r.height);
                            });
                            return small;""")
                        self.assertEqual(small, [], "touch targets under 44 px")
                        self.assertEqual(self.js("""
                            var keys = { blank: 'text' };
                            knurl.form.options().forEach(function (o) {
                                if (o.form.label) o.form.field.split(':').forEach(function (id) { keys[id] = o.form.keys; }); });
                            return Array.from(document.querySelectorAll('#ask input:not([type=radio]):not([type=checkbox])')).filter(function (e) {
                                var want = keys[e.id] !== undefined ? keys[e.id] : 'decimal';
                                return (e.getAttribute('inputmode') || 'text') !== (want || 'text'); }).map(function (e) { return e.id; });"""),
                            [], "fields without the keyboard their option's row names")
                        # A field that takes / + - or @ has a keyboard with them.
                        self.assertEqual(self.js("""
                            return ['blank', 'min', 'max', 'step', 'finish', 'counted', 'din'].filter(function (id) {
                                return ['decimal', 'numeric'].indexOf(document.getElementById(id).getAttribute('inputmode')) >= 0; });"""),
                            [], "fields that take / + - or @ on a number pad")
                        self.assertGreaterEqual(self.js(
                            "return parseFloat(getComputedStyle(document.getElementById('answer')).fontSize)"), 18)
                        self.assertEqual(self.violations(), [])
            # The README's screenshots: the whole page at phone width, and
            # the first screen of a larger phone in dark mode.
            self.phone()
            self.load("--dp%2096%201.11")
            # The whole page's height once its layout has stopped changing, at
            # phone width and again at that height, so that a busy machine's
            # late frame takes no part in the picture.
            height = 0
            for _ in range(3):
                stable = self.steady_height()
                if stable == height:
                    break
                height = stable
                self.phone(height=height)
            self.d.save_screenshot(OPTS.shot)
            self.phone(412, 915, dark=True)
            self.load("--tpi%2025%20--helix%2030%20--tol%200.002in%200.75")
            self.d.save_screenshot(OPTS.shot_dark)
            # The app's manifest screenshots (web/screenshot-*.png): a phone, and a wide screen in dark mode.
            self.phone(412, 915)
            self.load("--tpi%2025%20--helix%2030%20--tol%200.002in%200.75")
            self.d.save_screenshot(os.path.join(OPTS.shots, "screenshot-narrow.png"))
            self.d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                   {"width": 1280, "height": 800, "deviceScaleFactor": 1, "mobile": False})
            self.d.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": [{"name": "prefers-color-scheme", "value": "dark"}]})
            self.load("--dp%2096%20--growth%200.003%20--finish%200.0001%205/8")
            self.d.save_screenshot(os.path.join(OPTS.shots, "screenshot-wide.png"))
        finally:
            self.desktop()
        # The pictures the README and the manifest show are these, so that
        # none shows an answer the page no longer gives.
        root = os.path.dirname(os.path.abspath(OPTS.src))
        for fresh, kept in ((OPTS.shot, os.path.join(root, "doc", "web.png")),
                            (OPTS.shot_dark, os.path.join(root, "doc", "web-dark.png")),
                            (os.path.join(OPTS.shots, "screenshot-narrow.png"), os.path.join(OPTS.src, "screenshot-narrow.png")),
                            (os.path.join(OPTS.shots, "screenshot-wide.png"), os.path.join(OPTS.src, "screenshot-wide.png"))):
            with self.subTest(picture=os.path.relpath(kept, root)):
                self.assertLessEqual(self.differing_pixels(fresh, kept), 40,
                                     f"the picture is not the page as it is: copy {fresh} to {os.path.relpath(kept, root)}")

    def test_accessibility(self):
        states = [EXAMPLE, "--pitch%200.8cm%201", "--identify%20--crests%2051%200.75",
                  "--mm%20--pitch%201.2mm%20--swivel%2030%20--range%2024:26", "--which%200.75",
                  "--tpi%2025%20--tol%20101%25%200.75", "--dp%20160%20--range%201:63"]
        for frag in states:
            with self.subTest(frag):
                self.load(frag)
                self.assertEqual(self.violations(), [])
        # Every control has a label; the key figure is read out as it
        # changes, the answer's rows are not.
        self.assertEqual(self.js("""
            return Array.from(document.querySelectorAll('input, select')).filter(function (e) {
                return !e.labels.length && !e.getAttribute('aria-label'); }).map(function (e) { return e.id; });"""), [])
        self.assertEqual(self.js("return document.getElementById('spoken').getAttribute('aria-live')"), "polite")
        self.assertIsNone(self.js("return document.getElementById('said').getAttribute('aria-live')"))

    def test_one_file_under_330_kb(self):
        # 330 KB: the planner with JIS's and DIN 403's wheels, chart headings and
        # the form's rows came to 317 KB, with the smallest allocator and -Oz.
        size = os.path.getsize(OPTS.page)
        self.assertLess(size, 330_000)
        with open(OPTS.page, encoding="utf-8") as f:
            html = f.read()
        # Nothing it would load from elsewhere: every address it names is data:.
        names = re.findall(r"""(?:src|href)\s*=\s*["']([^"']*)""", html) + re.findall(r"url\(\s*['\"]?([^'\")]*)", html)
        self.assertEqual([n for n in names if not n.startswith(("data:", "#"))], [])
        # The app's page names its own files alone, each of them in the folder.
        with open(os.path.join(OPTS.app, "index.html"), encoding="utf-8") as f:
            names = re.findall(r"""(?:src|href)\s*=\s*["']([^"']*)""", f.read())
        own = [n for n in names if not n.startswith(("data:", "#"))]
        self.assertEqual(sorted(own), ["apple-touch-icon.png", "icon.svg", "knurl-runtime.js", "manifest.webmanifest"])
        with open(os.path.join(OPTS.app, "manifest.webmanifest"), encoding="utf-8") as f:
            manifest = json.load(f)
        for n in [i["src"] for i in manifest["icons"] + manifest["screenshots"]] + ["sw.js", "knurl.wasm"]:
            self.assertTrue(os.path.exists(os.path.join(OPTS.app, n)), n)
        # PNG icons of 192 and 512 px, one maskable, and screenshots of the sizes they say.
        def png_size(name):
            with open(os.path.join(OPTS.app, name), "rb") as f:
                head = f.read(24)
            self.assertEqual(head[:8], b"\x89PNG\r\n\x1a\n", name)
            return f"{int.from_bytes(head[16:20], 'big')}x{int.from_bytes(head[20:24], 'big')}"
        pngs = [i for i in manifest["icons"] + manifest["screenshots"] if i["type"] == "image/png"]
        self.assertEqual([png_size(i["src"]) for i in pngs], [i["sizes"] for i in pngs])
        self.assertTrue({"192x192", "512x512"} <= {i["sizes"] for i in manifest["icons"]})
        self.assertIn("maskable", [i.get("purpose") for i in pngs])
        self.assertEqual({s["form_factor"] for s in manifest["screenshots"]}, {"narrow", "wide"})
        self.assertEqual(png_size("apple-touch-icon.png"), "180x180")
        # A dark splash in dark mode.
        dark = manifest["user_preferences"]["color_scheme"]["dark"]["background_color"]
        self.assertLess(sum(int(dark[i:i + 2], 16) for i in (1, 3, 5)) / 3, 64)
        # The one-file page keeps its wasm inside; the app's is a file of its own.
        with open(os.path.join(OPTS.app, "index.html"), encoding="utf-8") as f:
            self.assertIsNone(re.search(r'data:application/octet-stream;base64,AGFzbQ', f.read()), "the app's page holds its wasm")
        with open(OPTS.page, encoding="utf-8") as f:
            self.assertIn("data:application/octet-stream;base64,AGFzbQ", f.read())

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
        app = sum(os.path.getsize(os.path.join(OPTS.app, n)) for n in os.listdir(OPTS.app))
        lines = [f"page size: {size:,} bytes; the app folder {app:,} bytes",
                 f"load to first answer: {statistics.median(loads):.0f} ms (median of {len(loads)} loads from disk)"]
        for question, shown, called, cli in rows:
            lines.append(f"per answer, knurl {question}: native {cli:.2f} ms; page shown {shown:.2f} ms, "
                         f"ratio {shown / cli:.2f}; planner call {called:.2f} ms, ratio {called / cli:.2f}")
        FIGURES[:0] = lines
        # These are figures; the bounds on time are ratios, held by the
        # open-fast and keystroke checks. Here only that every load answered.
        self.assertTrue(all(load is not None for load in loads), "a load gave no first answer")


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--native", required=True)
    parser.add_argument("--axe", required=True)
    parser.add_argument("--app", required=True)
    parser.add_argument("--shot", required=True)
    parser.add_argument("--shot-dark", required=True)
    parser.add_argument("--figures")
    parser.add_argument("--plan-tests", required=True)
    parser.add_argument("--src", required=True, help="the page's sources, web/, to build a version one byte apart")
    parser.add_argument("--runtime", required=True, help="the runtime the build put in the page")
    parser.add_argument("--app-runtime", required=True, help="the runtime the build put in the app, its wasm beside it")
    parser.add_argument("--cmake", required=True)
    parser.add_argument("--shots", required=True, help="a folder for the screenshots of each new state")
    OPTS, rest = parser.parse_known_args()
    for path, what in ((OPTS.page, "the page"), (OPTS.app, "the app's folder"), (OPTS.native, "the native knurl"),
                       (OPTS.axe, "axe-core (npm install --prefix build/web/axe axe-core)")):
        if not os.path.exists(path):
            sys.exit(f"{what} is missing: {path}")
    os.makedirs(OPTS.shots, exist_ok=True)
    run = unittest.main(argv=[sys.argv[0]] + rest, verbosity=2, exit=False).result
    # A test that could not make its real check makes the whole run a skip, never a pass.
    if not run.wasSuccessful():
        sys.exit(1)
    if run.skipped:
        print("SKIPPED: " + "; ".join(why for _, why in run.skipped))
        sys.exit(77)

// The page: the question lives in the URL's fragment, the argument vector
// split at blanks and URL-decoded. Opening or changing the fragment answers
// it as given and fills the form from it; typing in the form answers the
// form's vector and writes the answer's canonical vector to the fragment,
// so that a setup can be bookmarked or sent and opens as it was.
(function () {
  "use strict";
  function $(id) { return document.getElementById(id); }
  function each(sel, f) { Array.prototype.forEach.call(document.querySelectorAll(sel), f); }

  // Words are apart by blanks; a word that holds blanks of its own ("RGE 0,8")
  // is written between double quotes, as a shell would take it.
  function wordsOf(fragment) {
    var out = [], m, re = /"([^"]*)"|(\S+)/g;
    var plain = fragment.replace(/%20/gi, " ").replace(/%22/gi, "\"");
    while ((m = re.exec(plain))) {
      var w = m[1] !== undefined ? m[1] : m[2];
      try { out.push(decodeURIComponent(w)); } catch (e) { out.push(w); }
    }
    return out;
  }
  function fragmentOf(words) {
    return words.map(function (w) {
      var e = encodeURIComponent(w).replace(/%2F/gi, "/").replace(/%3A/gi, ":").replace(/%2C/gi, ",");
      return /\s/.test(w) ? "%22" + e + "%22" : e;
    }).join("%20");
  }
  knurl.fragmentOf = fragmentOf;
  function same(a, b) { return a.length === b.length && a.every(function (w, i) { return w === b[i]; }); }

  var said = knurl.said, T = said.text;
  function lineOf(json, k) { return said.line(json, k); }

  // A refusal beside its field: the field by its label, what the person
  // typed, and the planner's own words for why, its figures in them; with
  // no field to name, the planner's whole message.
  function inWords(error, group) {
    if (!group) return error.message;
    var given = knurl.form.typedFor(group, error.given);
    var quoted = given !== undefined && given !== "" ? " (\u201c" + given + "\u201d)" : "";
    return knurl.form.label(group) + quoted + " " + error.why + ".";
  }

  // The key figure of an answer, for the top of the screen and for the
  // live region: { lead, big, more, warnings }, every figure in it the
  // planner's printed text. The warnings are every line the planner marks
  // as one: they go on top, since the answer may mislead without them.
  function keyOf(r) {
    var k = figureOf(r);
    if (r.link && (r.refused || (r.json && r.json.error)))
      k.more += " The link asked: knurl " + r.words.join(" ");
    k.lines = said.role(r.json, "warning").map(function (l) {
      // Each line once, under its own label: the words after it in the text are its own.
      var own = l.label && l.text.indexOf(l.label) === 0 ? l.text.slice(l.label.length).replace(/^\s*=?\s*/, "") : l.text;
      return { label: l.label && own !== l.text ? l.label : "", own: own };
    });
    k.warnings = k.lines.map(function (l) { return l.label ? l.label + ": " + l.own : l.own; });
    return k;
  }
  function figureOf(r) {
    var j = r.json;
    if (r.refused) return { big: "Not answered", more: r.refused };
    if (j && j.error) return { big: "Not answered", more: inWords(j.error, r.group) };
    if (!j || !j.lines) return r.status === 0 ? { big: "knurl's own text", more: "It follows below." } : { big: "Not answered", more: "" };
    var turn = lineOf(j, "turn_to"), tracks = lineOf(j, "tracks");
    if (j.question === "blank" || j.question === "growth") {
      if (!turn || !turn.diameter) return { big: "Under one crest", more: "The blank holds less than one crest of this wheel." };
      var more = [T(turn.crests)];
      if (turn.finished) more.push("finished " + T(turn.finished));
      var as = tracks && tracks.verdict !== "no";
      if (tracks) more.push(as ? "the blank tracks as it is" : "the blank as given does not track");
      // How much to take off: the difference the planner printed, its sign in words.
      var off = turn.difference, by = said.value(off);
      if (!as && off && by < 0) more.push("take off " + T(off).replace(/^[-\u2212]/, ""));
      else if (!as && off && by > 0) more.push(T(off).replace(/^\+/, "") + " over the blank: start from larger stock");
      return { lead: turn.label + " ", big: T(turn.diameter), more: more.join(" \u00b7 ") };
    }
    if (j.question === "range") {
      var rows = r.rows || knurl.rows(j);
      var none = lineOf(j, "no_diameter");
      if (!rows.first) return { big: "No diameter", more: none ? "None from " + T(none.from) + " to " + T(none.to) + "." : "" };
      return { big: "Diameters " + T(rows.first.diameter) + " to " + T(rows.last.diameter),
               more: said.worded(j.count, said.value(j.count) === 1 ? "diameter" : "diameters") + ", each a whole number of crests, " + T(rows.first.crests) + " to " + T(rows.last.crests) };
    }
    if (j.question === "chart") {
      var c = said.lines(j, "chart_row");
      var ns = lineOf(j, "no_size");
      if (!c.length) return { big: "No sizes", more: ns ? ns.text : "" };
      return { big: "Chart " + T(c[0].size) + " to " + T(c[c.length - 1].size),
               more: c.some(function (x) { return x.verdict === "as_it_is"; })
                   ? "the rows marked \u201c" + c.filter(function (x) { return x.verdict === "as_it_is"; })[0].verdict_text + "\u201d track as they are"
                   : "every size to be turned" };
    }
    if (j.question === "which") {
      var w = lineOf(j, "wheels"), list = said.lines(j, "wheel");
      var near = lineOf(j, "nearest_wheel");
      return { big: w ? said.count(w.tracking) + " of " + said.count(w.of) + " wheels track" : "Wheels",
               more: list.length ? list.slice(0, 3).map(function (l) { return T(l.wheel); }).join(", ") + (list.length > 3 ? ", \u2026" : "")
                   : near ? "nearest: " + T(near.wheel) : "" };
    }
    if (j.question === "identify") {
      var n = lineOf(j, "nearest"), nx = lineOf(j, "next");
      if (!n) return { big: "Measured", more: "" };
      return { lead: n.label + ": ", big: n.wheel.name,
               more: T(n.percent) + (nx ? " \u00b7 next " + nx.wheel.name : "") };
    }
    return { big: "Answered", more: "" };
  }

  // The answer's text: in full in #answer, and for a long one on the screen
  // only the rows in view of a box that scrolls.
  var LONG = 200, ROW = 28, pictureTimer = 0, picturing = false;
  var rows = [];
  function drawRows() {
    var box = $("rows"), first = Math.max(0, Math.floor(box.scrollTop / ROW) - 10);
    var n = Math.ceil(box.clientHeight / ROW) + 20;
    var shown = $("rows-shown");
    shown.style.top = first * ROW + "px";
    shown.textContent = rows.slice(first, first + n).join("\n");
  }
  function showText(r) {
    var answer = $("answer");
    lined(answer, r);
    status(answer, r.status);
    rows = r.out.split("\n");
    if (rows[rows.length - 1] === "") rows.pop();
    var long = rows.length > LONG;
    if (answer.classList.contains("long") !== long) answer.classList.toggle("long", long);
    knurl.form.hide($("rows"), !long);
    if (long) {
      $("rows-all").style.height = rows.length * ROW + "px";
      drawRows();
    }
  }

  // The exit status on el, for its style (setAttribute writes it as the attribute's text).
  function status(el, st) { if (Number(el.getAttribute("data-status")) !== st) el.setAttribute("data-status", st); }

  // The answer's text in #answer: a short answer with its JSON a line for
  // each of its lines, marked with the line's role (a warning stands out);
  // else the text as it is. Written again only when it changes.
  function lined(answer, r) {
    var ls = r.json && r.json.lines, marks = ls && ls.length <= LONG ? ls.map(function (l) { return l.role || ""; }).join() : "";
    if (answer.textContent === r.out && answer.getAttribute("data-roles") === marks) return;
    answer.setAttribute("data-roles", marks);
    if (!marks) { answer.textContent = r.out; return; }
    while (answer.firstChild) answer.removeChild(answer.firstChild);
    var all = document.createDocumentFragment();
    ls.forEach(function (l) {
      var span = document.createElement("span");
      if (l.role) span.className = l.role;
      span.textContent = l.text + "\n";
      all.appendChild(span);
    });
    answer.appendChild(all);
  }

  // The marks of the last refusal or hint, cleared.
  function unmark() {
    each("form .why", function (p) { if (!p.hidden) { p.hidden = true; p.textContent = ""; p.classList.remove("hint"); } });
    each("[aria-invalid]", function (f) { f.removeAttribute("aria-invalid"); });
  }
  // Words beside the field of group, tied to its controls.
  function mark(group, text, invalid) {
    var field = document.querySelector("[data-group=" + group + "]");
    var why = field.querySelector(".why");
    why.textContent = text;
    why.hidden = false;
    why.classList.toggle("hint", !invalid);
    if (invalid) each("[data-group=" + group + "] input, [data-group=" + group + "] select", function (f) {
      f.setAttribute("aria-invalid", "true");
    });
  }

  // Shows a whole answer r ({ words, out, err, status, json, rows }): the
  // key figure, the text (unless it is on the screen already), the picture,
  // the chart, and a refusal's marks.
  var afterShow = null; // a hint to show beside its field with the next answer
  function show(r, textShown) {
    if (!textShown) showText(r);
    unmark();
    var error = r.json && r.json.error;
    // A link's refusal is of the link's words, not of the fields.
    r.group = error && !r.link ? knurl.form.named(error, knurl.form.read()) : null;
    var line = error ? error.message : r.refused ? "" : r.status ? r.err.split("\n")[0] : "";
    knurl.form.text($("refusal"), line);
    knurl.form.hide($("refusal"), !line);
    if (r.group) mark(r.group, inWords(error, r.group), true);
    if (afterShow && !error) mark(afterShow.group, afterShow.text, false);
    afterShow = null;
    // On paper, the question the answer is for, as its canonical vector.
    knurl.form.text($("asked"), r.json && r.json.argv ? "knurl " + r.json.argv.join(" ") : "");
    var k = keyOf(r);
    knurl.form.text($("figure-lead"), k.lead || "");
    knurl.form.text($("figure-big"), k.big);
    knurl.form.text($("figure-more"), k.more);
    warn(k.lines);
    speak(k);
    status($("key"), r.status);
    var q = document.querySelector("input[name=question]:checked");
    knurl.form.text($("key-question"), q ? q.parentNode.textContent : "");
    // The picture follows in a task of its own: it lies under the form on a
    // phone, and the figure and the text should not wait for it.
    clearTimeout(pictureTimer);
    picturing = true;
    pictureTimer = setTimeout(function () {
      knurl.picture.draw($("picture"), r.json);
      picturing = false;
      r.pictured = performance.now();
    }, 0);
    knurl.chart.draw($("chart"), r.json);
    knurl.form.hide($("print"), $("chart").hidden);
    // A chart is read from its table; its text stays in #answer.
    if (!$("chart").hidden) {
      $("answer").classList.add("long");
      knurl.form.hide($("rows"), true);
    }
    knurl.last = r;
    // Laid out now, so that the time taken counts the layout.
    void $("key").offsetHeight;
    r.drawn = performance.now();
    padding();
    if (knurl.firstAnswer === undefined) {
      knurl.firstAnswer = r.drawn;
      // The first frame that showed it: the one that painted it as the link last showed it, where one did.
      requestAnimationFrame(function () { knurl.firstFrame = window.knurlShownAt || performance.now(); keep(0); });
    } else keep(300);
  }
  knurl.draw = show;

  // What the screen shows for the link, kept for its next opening: the page
  // paints it in its first frame (knurl.html does), before the planner has
  // started, and the planner's own answer replaces it. A long answer is not
  // kept, nor one the link did not ask.
  var keepTimer = 0;
  function keep(after) {
    clearTimeout(keepTimer);
    keepTimer = setTimeout(function () {
      // The link as it was opened, and as the answer rewrote it.
      var k = { at: [location.hash, opening], said: $("said").innerHTML, answer: $("answer").innerHTML,
                status: $("key").getAttribute("data-status"), question: $("key-question").textContent };
      var text = JSON.stringify(k);
      try {
        if (text.length < 65536 && location.hash && localStorage.getItem("knurl.shown") !== text) localStorage.setItem("knurl.shown", text);
      } catch (e) { /* no storage: every opening waits for the planner */ }
    }, after);
  }

  // The lines the planner marks as warnings, under the key figure, each
  // under its own label ("Warning", "Advice"), redrawn only when they
  // change. One is shown whole; of more, the key shows their labels in a
  // line, and the lines themselves open on a tap, so that the answer stays
  // small at the top of the screen.
  function warn(list) {
    var box = $("lines"), ul = $("warnings"), first = $("lines-first");
    var now = list.map(function (l) { return l.label + "\n" + l.own; }).join("\n");
    if (box.getAttribute("data-said") === now) return;
    box.setAttribute("data-said", now);
    function item(into, l) {
      if (l.label) into.appendChild(document.createElement("b")).textContent = l.label;
      into.appendChild(document.createTextNode(l.label ? ": " + l.own : l.own));
    }
    while (ul.firstChild) ul.removeChild(ul.firstChild);
    while (first.firstChild) first.removeChild(first.firstChild);
    list.forEach(function (l) { item(ul.appendChild(document.createElement("li")), l); });
    if (list.length === 1) item(first, list[0]);
    else first.textContent = list.map(function (l) { return l.label || l.own; }).filter(function (t, i, all) {
      return all.indexOf(t) === i; }).join(" \u00b7 ");
    box.classList.toggle("one", list.length === 1);
    box.open = false;
    knurl.form.hide(box, !list.length);
  }

  // The live region speaks once typing pauses, not at every key: a reader
  // hears the answer to what was typed, not to each half of it.
  var PAUSE = 700, speakTimer = 0;
  function speak(k) {
    clearTimeout(speakTimer);
    var words = [(k.lead || "") + k.big, k.more].concat(k.warnings).filter(Boolean).join(". ");
    speakTimer = setTimeout(function () { knurl.form.text($("spoken"), words); }, PAUSE);
  }
  // A question answered at once, as a link is: the JSON's lines are the
  // text byte for byte (what is not JSON, such as --help, comes as it is).
  knurl.show = function (words) {
    var r = knurl.ask(words);
    r.words = words;
    show(r);
    return r;
  };

  // The key figure stays in view above the field being edited: the page
  // scrolls a focused field below it.
  function padding() {
    var key = $("key");
    var sticky = getComputedStyle(key).position === "sticky";
    var pad = sticky ? key.offsetHeight + 8 + "px" : "";
    if (document.documentElement.style.scrollPaddingTop !== pad) document.documentElement.style.scrollPaddingTop = pad;
  }

  // Answering while typing: in the worker when there is one, else later on
  // this thread; either way the key's own handler only posts the question,
  // and a question overtaken by the next key is dropped.
  var worker = null, asked = 0, pending = null;
  // Runs f just before the next frame is laid out, so that the answer is
  // drawn in the same frame as the key that asked for it; keys that come
  // before that frame share one answer, the newest.
  function later(f) { requestAnimationFrame(f); }
  function startWorker() {
    try {
      // The runtime is the page's own text, or for the app a script of its own that the worker imports.
      var runtime = $("runtime").src ? "importScripts(" + JSON.stringify($("runtime").src) + ");" : $("runtime").textContent;
      var source = (knurl.wasm ? "self.knurlWasm = true;\n" : "") + $("run").textContent + "\n" + $("worker").textContent + "\n" + runtime;
      var url = URL.createObjectURL(new Blob([source], { type: "text/javascript" }));
      var w = new Worker(url);
      if (knurl.wasm) w.postMessage({ wasm: knurl.wasm });
      w.onmessage = function (e) {
        if (e.data.ready) { worker = w; return; }
        answered(e.data);
      };
      w.onerror = function () { worker = null; };
    } catch (e) {
      worker = null;
    }
  }
  function answered(m) {
    if (!pending || m.id !== pending.id) return;
    if (m.stage === "text") {
      pending.out = m.out; pending.err = m.err; pending.status = m.status;
      if (m.out.length > 4096) {
        showText(pending);
        pending.textDrawn = performance.now();
      }
      return;
    }
    var r = pending;
    pending = null;
    r.arrived = performance.now();
    r.json = m.json;
    r.rows = m.rows;
    show(r, r.textDrawn !== undefined);
    // The URL follows the form once answered: the canonical vector, or the
    // form's own words for a refusal, which has none. After the drawing,
    // since the browser takes a few milliseconds to rewrite the history.
    var frag = "#" + fragmentOf(r.json && r.json.argv && r.status === 0 ? r.json.argv : r.words);
    // With it what the link cannot say of the form (a length shown converted, the fraction box).
    var kept = knurl.form.state(), said = JSON.stringify(kept);
    if (location.hash !== frag || JSON.stringify(history.state) !== said) {
      if (location.hash !== frag) knurl.form.text($("shared"), "");
      // What was copied or shared is the link before this one.
      history.replaceState(kept, "", frag);
    }
  }
  function post(words) {
    pending = { id: ++asked, words: words, asked: performance.now() };
    // A short answer costs the planner less than a trip to the worker and
    // back: it is answered here, before the next frame, unless the next
    // key comes first.
    var long = knurl.long(words);
    if (worker && long) {
      worker.postMessage({ id: pending.id, words: words });
      return;
    }
    later(function () {
      var q = pending;
      if (!q) return;
      var a = knurl.ask(q.words);
      answered({ id: q.id, stage: "text", out: a.out, err: a.err, status: a.status });
      answered({ id: q.id, stage: "json", json: a.json, rows: knurl.rows(a.json) });
    });
  }
  knurl.busy = function () { return !!pending || picturing; };
  knurl.inWorker = function () { return !!worker; };

  // The form changed: answer its vector.
  function changed(e) {
    var id = e && e.target && (e.target.id || e.target.name);
    var told = null;
    if (e && e.type === "input" && e.target.id) knurl.form.edited(e.target.id);
    if (e && e.type === "change" && id === "units") knurl.form.unitsChanged();
    if (e && e.type === "change" && id === "frac") told = knurl.form.fractionChanged();
    if (e && id === "pattern") knurl.form.patternChanged();
    knurl.form.hide($("unlink"), true);
    var s = knurl.form.read();
    knurl.form.apply(s);
    var v = knurl.form.vector(s);
    if (told && !v.hint) afterShow = told;
    if (v.hint) {
      pending = null;
      unmark();
      mark(v.hint.group, v.hint.text, !!v.hint.empty);
      return;
    }
    post(v.words);
  }
  knurl.changed = changed;

  // The fragment changed (or the page opened with one): answer it as given,
  // fill the form from the answer's canonical vector, and write that vector
  // to the URL when the form cannot show the link as typed.
  var opening = "";
  function opened() {
    opening = location.hash;
    var frag = location.hash.slice(1);
    knurl.form.text($("shared"), "");
    if (/^wheels=/.test(frag)) {
      knurl.mine.take(frag.slice(7));
      history.replaceState(null, "", location.pathname + location.search);
      frag = "";
    }
    var words = wordsOf(frag);
    pending = null;
    if (!words.length) {
      $("ask").reset();
      knurl.form.unitsFilled();
      return changed();
    }
    if (words.some(function (w) { return w.indexOf("\0") >= 0; })) {
      knurl.form.apply(knurl.form.read());
      show({ words: words, out: "", err: "", status: 2, json: null, link: true,
             refused: "The link holds a NUL byte (%00), which no command line can carry." });
      knurl.form.hide($("unlink"), false);
      return;
    }
    var r = knurl.ask(words);
    r.words = words;
    // Only the planner's canonical vector fills the form: a refused link
    // leaves the fields as they were, shows its words and the refusal, and
    // offers to go back to the form's own question.
    var canonical = r.json && r.json.argv && r.status === 0;
    if (canonical) {
      knurl.form.fill(r.json.argv, r.json.unit);
      knurl.form.restore(history.state);
      knurl.form.unitsFilled();
    }
    r.link = !canonical;
    var s = knurl.form.read();
    knurl.form.apply(s);
    show(r);
    knurl.form.hide($("unlink"), canonical);
    if (canonical && !same(knurl.form.vector(s).words, words))
      history.replaceState(null, "", "#" + fragmentOf(r.json.argv));
  }
  // The refused link dropped: the form's own question, answered and in the URL.
  function unlink() {
    knurl.form.hide($("unlink"), true);
    changed();
  }

  knurl.open = opened;

  // The installed app: its worker registered, checked for a new build past
  // the HTTP cache, and the user told when a new version takes over (with
  // a button that uses it at once) and when the page is a new version.
  function installed() {
    var sw = navigator.serviceWorker, had = !!sw.controller;
    function notice(text, action) {
      knurl.form.text($("update-said"), text);
      knurl.form.hide($("update-use"), !action);
      knurl.form.hide($("update"), false);
    }
    // Checked on every load, not only when the browser gets round to it;
    // and by a page left open, when it comes back to the front, at most once
    // an hour, a new version told as a load tells it.
    var registered = sw.register("sw.js", { updateViaCache: "none" });
    registered.then(function (r) { return r.update(); }).catch(function () {});
    knurl.lookedAt = Date.now();
    knurl.looks = 1;
    document.addEventListener("visibilitychange", function () {
      if (document.visibilityState !== "visible" || Date.now() - knurl.lookedAt < 3600 * 1000) return;
      knurl.lookedAt = Date.now();
      ++knurl.looks;
      registered.then(function (r) { return r.update(); }).catch(function () {});
    });
    // The build that served this page is remembered, to tell the next load whether it is new.
    var mine = true;
    sw.addEventListener("controllerchange", function () {
      if (had) notice("A new version of knurl is ready.", true), mine = false;
      else sw.controller.postMessage("build");
      had = true;
    });
    sw.addEventListener("message", function (e) {
      if (!e.data || !e.data.build || !mine) return;
      mine = false;
      var before = null;
      try { before = localStorage.getItem("knurl.build"); localStorage.setItem("knurl.build", e.data.build); } catch (x) { before = null; }
      if (before && before !== e.data.build && $("update").hidden) notice("This is a new version of knurl.", false);
    });
    // Messages from the worker wait until asked for: a listener added does not start them.
    sw.startMessages();
    if (sw.controller) sw.controller.postMessage("build");
    $("update-use").addEventListener("click", function () { location.reload(); });
  }

  // Copies text, then tells said whether it could; where the browser
  // will not, the caller shows the text to copy by hand.
  knurl.copy = function (text, said) {
    if (navigator.clipboard && navigator.clipboard.writeText)
      navigator.clipboard.writeText(text).then(function () { said(true); }, function () { said(false); });
    else said(false);
  };
  // The system's own sharing where the browser has it, else the link copied.
  function share() {
    var link = location.href;
    if (navigator.share) {
      navigator.share({ title: document.title, url: link }).then(function () { $("shared").textContent = "Link shared."; },
                                                                 function () { $("shared").textContent = ""; });
      return;
    }
    knurl.copy(link, function (ok) { $("shared").textContent = ok ? "Link copied." : "Copy this link: " + link; });
  }

  knurl.started = function () {
    var form = $("ask");
    knurl.form.build();
    // Each why gets an id, so that its field can name it.
    each("form [data-group]", function (g) {
      var why = g.querySelector(".why");
      if (!why) return;
      why.id = "why-" + g.getAttribute("data-group");
      each("[data-group=" + g.getAttribute("data-group") + "] input, [data-group=" + g.getAttribute("data-group") + "] select", function (f) {
        var by = (f.getAttribute("aria-describedby") || "").split(" ").filter(Boolean);
        if (by.indexOf(why.id) < 0) by.push(why.id);
        f.setAttribute("aria-describedby", by.join(" "));
      });
    });
    // Switching the units or the fraction box converts the values shown, on
    // change alone, before anything is answered in the new terms; a select
    // answers on either (a second question in a row drops the first).
    function converts(e) { return e.target.id === "units" || e.target.id === "frac"; }
    // The saved wheels' pick list sits in the form but is no field of the question.
    function asks(e) { return e.target.id !== "mine-pick"; }
    form.addEventListener("input", function (e) { if (asks(e) && !converts(e)) changed(e); });
    form.addEventListener("change", function (e) { if (asks(e) && (converts(e) || e.target.tagName === "SELECT")) changed(e); });
    form.addEventListener("submit", function (e) { e.preventDefault(); });
    $("rows").addEventListener("scroll", function () { requestAnimationFrame(drawRows); }, { passive: true });
    $("share").addEventListener("click", share);
    if (navigator.share) $("share").textContent = "Share link";
    $("unlink").addEventListener("click", unlink);
    $("print").addEventListener("click", function () { window.print(); });
    window.addEventListener("hashchange", opened);
    window.addEventListener("resize", padding);
    opened();
    // The first answer first: the saved wheels and the worker a task later.
    // Ready once the saved wheels answer too: a tap on Save before they have
    // started would do nothing.
    setTimeout(function () {
      knurl.mine.start();
      startWorker();
      document.body.setAttribute("data-ready", "");
    }, 0);
    if (document.querySelector("link[rel=manifest]") && "serviceWorker" in navigator && /^https?:$/.test(location.protocol))
      installed();
  };
})();

// The picture: the blank's circumference with its crests, drawn from the
// numbers of the answer's JSON, never from its text. On the blank (before
// growth, when the knurl raises it) the crest that should come back onto the
// first lands short of it or past it; beside it, the diameter to turn to,
// where it lands on the first and the pattern closes. Under each circle the
// seam is drawn again, a few spacings wide.
knurl.picture = (function () {
  "use strict";
  var SVG = "http://www.w3.org/2000/svg";
  var most = 180; // more crests than this merge into a ring at this size: every k-th is drawn

  // The answer's line of key k, or null.
  function lineOf(answer, k) {
    for (var i = 0; i < answer.lines.length; ++i) if (answer.lines[i].key === k) return answer.lines[i];
    return null;
  }

  var said = knurl.said, T = said.text, value = said.value;
  // A count of crests as the planner printed it, with the word where it printed none.
  function crests(f) { return said.worded(f, value(f) === 1 ? "crest" : "crests"); }

  // The figures of an answer: the crests the blank holds as given (or before
  // growth), the whole count whose crest comes round nearest the first, the
  // verdict, and the diameter to turn to with its whole count; null when the
  // answer has none (a range, an identification, a refusal). Each figure is
  // a field of the JSON: its value to draw with, its text to say.
  function figures(answer) {
    if (!answer || !answer.lines) return null;
    var line = lineOf(answer, "crests"), before = lineOf(answer, "before_growth");
    var held = line ? line.crests : before ? before.crests : null, q = value(held);
    if (q === null || q === undefined) return null;
    var tracks = lineOf(answer, "tracks"), turn = lineOf(answer, "turn_to");
    var verdict = tracks ? tracks.verdict : null;
    // The count the crest that comes round is measured from, as the planner
    // counted it: the nearest, or after growth the count it turns to; the
    // whole crests the circumference holds are that count, or one fewer
    // when it lies past the blank.
    var near = tracks ? value(tracks.crests) : turn ? value(turn.crests) : null;
    if (near === null || near === undefined) return null;
    return {
      whole: near <= q ? near : near - 1,
      q: q,
      held: held,
      // How far off the crest lands, as the planner printed it, where it did:
      // the end of its line, from that figure on.
      off: tracks && tracks.spacings && T(tracks.spacings) ? tracks.text.slice(tracks.text.lastIndexOf(T(tracks.spacings))) : "",
      // The planner's own words for the blank before growth, from its line.
      before: before ? before.label : null,
      exactly: verdict === "exactly",
      tracks: verdict === "exactly" || verdict === "yes",
      near: near,
      to: turn && value(turn.crests) ? { label: turn.label, d: T(turn.diameter), n: value(turn.crests), crests: turn.crests,
                                         finished: turn.finished ? T(turn.finished) : null } : null
    };
  }

  function el(name, attrs, parent) {
    var e = document.createElementNS(SVG, name);
    Object.keys(attrs).forEach(function (k) { e.setAttribute(k, attrs[k]); });
    parent.appendChild(e);
    return e;
  }

  // A coordinate of the drawing, to a hundredth of its unit: a path's
  // text, never read by a person.
  function coordinate(x) { return x.toFixed(2); }

  // Every how many-th crest the ring draws for n of them.
  function every(n) { return n <= most ? 1 : Math.ceil(n / 60 / 5) * 5; }

  // One panel at x: a circumference of q spacings with crests 0 to last,
  // the first marked, and the crest that comes round to it at near. The
  // marks of each kind are one path, so that hundreds of crests cost one
  // element each to build and lay out.
  function panel(svg, x, title, sub, q, near, last) {
    var cx = x + 80, cy = 98, r = 52;
    var d = { crest: [], first: [], lands: [] };
    function seg(cls, x1, y1, x2, y2) {
      d[cls].push("M" + coordinate(x1) + " " + coordinate(y1) + "L" + coordinate(x2) + " " + coordinate(y2));
    }
    el("text", { x: cx, y: 14, "class": "title" }, svg).textContent = title;
    el("text", { x: cx, y: 29, "class": "sub" }, svg).textContent = sub;
    el("circle", { cx: cx, cy: cy, r: r, "class": "rim" }, svg);
    function tick(k, cls, len) {
      var a = 2 * Math.PI * k / q, s = Math.sin(a), c = Math.cos(a);
      seg(cls, cx + (r - len) * s, cy - (r - len) * c, cx + (r + len) * s, cy - (r + len) * c);
    }
    var k = every(last);
    for (var i = k; i <= last; i += k) if (i !== near) tick(i, "crest", 5);
    tick(0, "first", 9);
    tick(near, "lands", 9);

    // The seam, 3 spacings either side of the first crest: the crests after
    // it, and the ones before it that end the turn.
    var sy = 178, mid = cx, step = 20, off = near - q;
    el("line", { x1: x + 8, y1: sy, x2: x + 152, y2: sy, "class": "rim" }, svg);
    function mark(at, cls, len) {
      if (Math.abs(at) > 3.6) return;
      seg(cls, mid + step * at, sy - len, mid + step * at, sy + len);
    }
    for (var j = 1; j <= 3; ++j) {
      if (j <= last) mark(j, "crest", 7);
      if (near - j >= 1) mark(off - j, "crest", 7);
    }
    mark(0, "first", 11);
    mark(off, "lands", 11);
    ["crest", "first", "lands"].forEach(function (cls) {
      if (d[cls].length) el("path", { d: d[cls].join(""), "class": cls }, svg);
    });
    return k;
  }

  // Draws the picture for the answer's JSON into figure; hides it when the
  // answer has nothing to draw.
  function draw(figure, answer) {
    var f = figures(answer);
    var svg = figure.querySelector("svg"), caption = figure.querySelector("figcaption");
    while (svg.firstChild) svg.removeChild(svg.firstChild);
    figure.hidden = !f || !(f.q >= 1);
    if (figure.hidden) return;
    var whole = f.whole, k;
    var as = f.before || "As given";
    var told = [], blank = f.before ? f.before + " the blank" : "The blank as given";
    var two = f.to && !f.tracks && f.to.n >= 1;
    var title = as + ": " + said.count(f.held);
    if (f.tracks) {
      k = panel(svg, 0, title, "tracks as it is", f.q, f.exactly ? whole : f.near, f.exactly ? whole - 1 : whole);
      told.push(blank + " holds " + crests(f.held) + " and tracks as it is: the crest after the last lands " +
                 (f.exactly ? "on the first" : "within the tolerance of the first") + ", and the pattern closes.");
    } else {
      var short = f.near <= f.q;
      k = panel(svg, 0, title, "does not track", f.q, f.near, whole);
      told.push(blank + " holds " + crests(f.held) + ": the crest that should meet the first lands " +
                 (f.off ? f.off + " " : "") + (short ? "short of it" : "past it") + ".");
    }
    if (two) {
      k = Math.max(k, panel(svg, 170, f.to.label + " " + f.to.d, crests(f.to.crests), f.to.n, f.to.n, f.to.n - 1));
      told.push("Turned to " + f.to.d + " it holds " + crests(f.to.crests) + ": the crest after the last lands on the first, and the pattern closes" +
                 (f.to.finished ? "; the knurl raises it to " + f.to.finished + " finished." : "."));
    }
    svg.setAttribute("viewBox", two ? "0 0 330 196" : "0 0 160 196");
    // One panel is drawn at the scale of one of two, so that its words are
    // no larger than the answer's.
    figure.classList.toggle("one", !two);
    caption.textContent = told.join(" ");
    figure.querySelector("#legend-crest").textContent = k > 1 ? "some of the other crests: too many to draw each" : "the other crests";
  }

  return { draw: draw, figures: figures };
})();

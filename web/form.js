// The form and the argument vector: the words a question's fields make, the
// fields a vector fills, which fields each question shows, and which field a
// refusal names. Every length the form writes carries the unit the form
// shows beside it, so no field is ever read in a unit it does not show; a
// length typed with its own unit ("19mm", "19 mm") is written as typed.
// What the form knows of the options comes from the planner's own list
// (knurl --list-options): the questions each takes, its kind and its hints.
// The page names only which field holds which option (data-option) and
// which fields describe the wheel (data-wheel).
knurl.form = (function () {
  "use strict";
  function $(id) { return document.getElementById(id); }
  function val(id) { return $(id).value.trim(); }
  function checked(name) { return document.querySelector("input[name=" + name + "]:checked").value; }
  function check(name, value) {
    var box = document.querySelector("input[name=" + name + "][value=" + value + "]");
    if (box) box.checked = true;
  }
  function set(id, value) { $(id).value = value; }
  // A field's text is one word of the vector, blanks and all, as a shell
  // would pass "19 mm" quoted: the planner reads it as the command line does.
  function words(text) { return text ? [text] : []; }
  var NUMBER = "(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][-+]?[0-9]+)?";
  var decimal = new RegExp("^" + NUMBER + "$");
  var FRACTION = /^(?:([0-9]+)-)?([0-9]+)\/([0-9]+)$/;
  // A length with no unit of its own: a decimal or an inch fraction.
  function bare(text) { return decimal.test(text) || FRACTION.test(text); }
  function withUnit(text, unit) { return bare(text) ? text + unit : text; }

  // The options this planner has, by name, from its own list.
  var known = null;
  function option(name) {
    if (!known) known = knurl.options();
    return known[name] || null;
  }
  function has(name) { return !!option(name); }
  // The first option a data-option attribute names (the rest are operands or alternatives).
  function optionOf(el) { return el ? (el.getAttribute("data-option") || "").split(" ")[0] : ""; }

  // The fields that hold lengths in the unit of "Lengths in": each shows that unit beside it.
  var LENGTHS = Array.prototype.map.call(document.querySelectorAll("#ask .with > .unit"), function (u) {
    return u.parentNode.querySelector("input").id;
  }).concat(["max"]).filter(function (id, i, all) { return all.indexOf(id) === i; });

  // An explicit --in from the URL is kept until the units are changed: the
  // form's inches are otherwise the planner's default, given by no option.
  var explicitIn = false;

  // The question as the fields hold it.
  function read() {
    return {
      question: checked("question"),
      how: checked("how"),
      form: val("form"),
      pattern: checked("pattern"),
      plan: checked("plan"),
      units: val("units"),
      frac: $("frac").checked,
      tolkind: val("tolkind")
    };
  }

  // The planner's questions the form may be asking: one blank (a growth
  // question once a growth is given), a range, a chart, which wheel, what wheel.
  function asking(s) {
    if (s.question === "which") return ["which"];
    if (s.question === "identify") return ["identify"];
    var plan = has("--chart") || s.plan !== "chart" ? s.plan : "blank";
    return plan === "range" ? ["range"] : plan === "chart" ? ["chart"] : ["blank", "growth"];
  }
  // Whether the planner lists option name as used by a question the form asks.
  function takes(name, s) {
    var o = option(name), q = asking(s);
    return !!o && o.questions.some(function (x) { return q.indexOf(x) >= 0; });
  }

  // The groups of fields that question s uses; the others are hidden. Which
  // options a question takes is the planner's; the choices made in the form
  // (the pitch's form, what is measured, the pattern) pick among them.
  function shown(s) {
    var g = { question: true, units: true };
    var turn = s.question === "turn", identify = s.question === "identify";
    function takes_(name) { return takes(name, s); }
    g.pattern = takes_("--helix");
    g.how = identify;
    g.form = g.plan = turn && takes_("--tpi");
    var form = g.form ? s.form : null;
    g.tpi = form === "tpi";
    g.dp = form === "dp";
    g.pitch = form === "pitch";
    g.din = form === "din" && takes_("--din");
    g.module = form === "module" && takes_("--module");
    g.jis = form === "jis" && takes_("--jis");
    g.counted = form === "counted" && takes_("--counted");
    // A DIN knurl or wheel names its own pattern.
    if (g.din) g.pattern = false;
    if (g.jis) g.pattern = false;
    g.wheel = g.teeth = takes_("--wheel") && ((turn && form === "wheel") || (identify && s.how === "wheel"));
    g.crests = identify && s.how === "crests" && takes_("--crests");
    g.spacing = g.over = identify && s.how === "spacing" && takes_("--spacing");
    g.helix = g.pattern && s.pattern === "helix";
    g.diamond = g.helix && takes_("--diamond");
    // A swivel holder sets a wheel that is in use; a wheel being identified is only measured.
    g.swivel = g.pattern && takes_("--swivel") && s.pattern === "swivel";
    var blank = (turn && asking(s)[0] === "blank") || s.question === "which" || g.crests;
    g.frac = blank && s.units === "in";
    g.fraction = g.frac && s.frac;
    g.blank = blank && !g.fraction;
    g.width = turn && takes_("--width");
    g.min = g.max = takes_("--range") || takes_("--chart");
    g.step = takes_("--step");
    g.tol = takes_("--tol");
    g.growth = takes_("--growth");
    // The finished diameter's tolerance is for a blank the knurl grows: by
    // the growth given, or by a DIN 82 knurl's own.
    g.finish = (g.growth && val("growth") !== "" || g.din) && takes_("--finish");
    // A DIN 403 wheel is bumped in as a measured one is; beside a DIN 82
    // knurl the planner refuses the allowance, and names this field.
    g.allow = (g.wheel || g.din) && takes_("--allow");
    return g;
  }

  // The blank as typed: a decimal, or whole-numerator/denominator.
  function blankText(s) {
    if (!s.frac || s.units !== "in") return typed("blank");
    var w = val("whole"), n = val("num"), d = val("den");
    if (!n && !d) return w;
    return (w ? w + "-" : "") + n + "/" + d;
  }

  // What the user has not finished typing: a fraction with one of its two
  // parts, or a number that ends in its point or sign. The form waits for it
  // with a hint rather than asking the planner about half a number.
  function unfinished(s, g) {
    if (g.fraction) {
      var w = val("whole"), n = val("num"), d = val("den");
      if (!w && !n && !d) return { group: "fraction", text: "Type the blank's diameter: whole inches, and the fraction's top and bottom." };
      if (!n !== !d) return { group: "fraction", text: "Type both the top and the bottom of the fraction." };
    }
    // An empty end of a range is named, and marked, before anything is asked.
    if (g.min && !(val("min") && val("max")))
      return !val("min") ? { group: "min", text: val("max") ? "From is empty: type the diameter the range starts at."
                                                             : "From and To are empty: type where the range starts and ends.", empty: true }
                         : { group: "max", text: "To is empty: type the diameter the range ends at.", empty: true };
    var open = null;
    LENGTHS.concat(["tpi", "dp", "pitch", "module", "teeth", "crests", "over", "helix", "swivel", "tol"]).forEach(function (id) {
      if (!open && g[id] && /[.\-+\/]$/.test(val(id))) open = id;
    });
    if (g.min && !open && /[.\-+\/]$/.test(val("max"))) open = "max";
    return open ? { group: open, text: "Finish typing the number." } : null;
  }

  // Exact conversions of what was typed. A length switched to the other
  // unit keeps what was typed beneath: the vector asks with it, in its own
  // unit, while the field still shows its conversion, and switching back
  // gives it back. kept[id] = { shown, typed, unit }.
  var kept = {};
  // The text of field id as the vector takes it: the length typed, where the
  // field shows a conversion of it that is not exact.
  function typed(id, text) {
    var k = kept[id], now = text === undefined ? val(id) : text;
    return k && k.shown === now && !k.exact ? k.typed + k.unit : now;
  }
  // A test knurl's count as N and D, and the vector's word for it: D in the form's unit.
  function countedParts(text) {
    var m = /^([^@]*)@(.*)$/.exec(text);
    return m ? { n: m[1].trim(), d: m[2].trim() } : null;
  }
  function countedText(u) {
    var c = countedParts(val("counted"));
    return c ? c.n + "@" + withUnit(typed("counted@", c.d), u) : val("counted");
  }

  // A decimal or an inch fraction as the exact ratio p/q (BigInts); null for any other text.
  function ratio(text) {
    var f = FRACTION.exec(text);
    if (f) {
      var d = BigInt(f[3]);
      return d > BigInt(0) ? { p: BigInt(f[1] || "0") * d + BigInt(f[2]), q: d } : null;
    }
    var m = /^([0-9]*)(?:\.([0-9]*))?(?:[eE]([-+]?[0-9]+))?$/.exec(text);
    if (!m || !(m[1] || m[2])) return null;
    var e = (m[3] ? parseInt(m[3], 10) : 0) - (m[2] || "").length;
    if (Math.abs(e) > 60) return null;
    var p = BigInt((m[1] || "") + (m[2] || "") || "0"), ten = BigInt(10) ** BigInt(Math.abs(e));
    return e >= 0 ? { p: p * ten, q: BigInt(1) } : { p: p, q: ten };
  }
  function gcd(a, b) { while (b) { var t = a % b; a = b; b = t; } return a; }

  // The text a field shows for the ratio p/q: its exact decimal where it has
  // one of at most `most` decimals, else rounded to `most`, half to even.
  // The one routine of the page that writes digits, and only into a field:
  // a conversion of what the person typed.
  function decimalText(p, q, most) {
    var zero = BigInt(0), one = BigInt(1), ten = BigInt(10);
    var n = 0, scale = one;
    while (n < most && (p * scale) % q !== zero) { ++n; scale *= ten; }
    var whole = (p * scale) / q, rest = (p * scale) % q, exact = rest === zero;
    if (!exact && (rest * BigInt(2) > q || (rest * BigInt(2) === q && whole % BigInt(2) === one))) whole += one;
    var digits = whole.toString();
    while (digits.length <= n) digits = "0" + digits;
    var text = n ? digits.slice(0, digits.length - n) + "." + digits.slice(digits.length - n) : digits;
    if (n) text = text.replace(/0+$/, "").replace(/\.$/, "");
    return { text: text, exact: exact };
  }

  // The length text converted to unit `to`, exactly where it can be; null
  // when it is no bare length.
  function converted(text, to) {
    var r = ratio(text);
    if (!r) return null;
    // 25.4 mm to the inch: times 254/10, or times 10/254.
    var p = to === "mm" ? r.p * BigInt(254) : r.p * BigInt(10), q = to === "mm" ? r.q * BigInt(10) : r.q * BigInt(254);
    var g = gcd(p, q) || BigInt(1);
    return decimalText(p / g, q / g, 6);
  }

  // "Lengths in" switched from `from` to `to`: each length typed as a bare
  // number shows the same length in the other unit, so that no number
  // changes its meaning; one converted before and left as it was shows
  // again what was typed.
  function convert(from, to) {
    function conv(id, text) {
      var k = kept[id];
      if (k && k.shown === text && k.unit === to) { delete kept[id]; return k.typed; }
      var c = converted(text, to);
      if (!c) return text;
      kept[id] = { shown: c.text, typed: text, unit: from, exact: c.exact };
      return c.text;
    }
    if ($("frac").checked && to === "mm") {
      var f = blankText(read());
      $("frac").checked = false;
      set("blank", f);
    }
    LENGTHS.forEach(function (id) {
      if (id === "finish") {
        var pm = /^\+([^\/]+)\/-(.+)$/.exec(val(id));
        set(id, pm ? "+" + conv(id + "+", pm[1]) + "/-" + conv(id + "-", pm[2]) : conv(id, val(id).replace(/^±/, "")));
      } else {
        set(id, conv(id, val(id)));
      }
    });
    if (val("tolkind") === "len") set("tol", conv("tol", val("tol")));
    var c = countedParts(val("counted"));
    if (c) set("counted", c.n + "@" + conv("counted@", c.d));
    explicitIn = false;
  }
  // A field edited by hand forgets the length it was converted from.
  function edited(id) { if (kept[id] && kept[id].shown !== val(id)) delete kept[id]; }

  // The argument vector for the question the fields hold: units, the
  // question, the pitch, the pattern, the limits, then the blank; with hint
  // set instead when a field is half typed.
  function vector(s) {
    var g = shown(s), a = [], u = s.units;
    function opt(name, text) { if (text) a.push(name); a.push.apply(a, words(text)); }
    function len(name, id) { opt(name, withUnit(typed(id), u)); }
    if (s.units === "mm") a.push("--mm");
    else if (explicitIn) a.push("--in");
    if (s.question === "which") opt("--which", withUnit(blankText(s), u));
    if (s.question === "identify") a.push("--identify");
    if (g.tpi) opt("--tpi", val("tpi"));
    if (g.dp) opt("--dp", val("dp"));
    if (g.pitch) opt("--pitch", withUnit(val("pitch"), "mm"));
    if (g.din) opt("--din", val("din"));
    if (g.module) opt("--module", withUnit(val("module"), "mm"));
    if (g.jis) opt("--jis", val("jis"));
    if (g.counted) opt("--counted", countedText(u));
    if (g.wheel) {
      len("--wheel", "wheel");
      opt("--teeth", val("teeth"));
    }
    if (g.crests) opt("--crests", val("crests"));
    if (g.spacing) {
      len("--spacing", "spacing");
      opt("--over", val("over"));
    }
    if (g.helix) opt("--helix", val("helix"));
    if (g.diamond) opt("--diamond", val("diamond"));
    if (g.swivel) opt("--swivel", val("swivel"));
    if (g.min) {
      var lo = typed("min"), hi = typed("max");
      if (lo || hi) opt(g.step ? "--chart" : "--range", withUnit(lo, u) + ":" + withUnit(hi, u));
    }
    if (g.step) len("--step", "step");
    if (g.tol) {
      var t = typed("tol");
      opt("--tol", s.tolkind === "pct" && decimal.test(t) ? t + "%" : withUnit(t, u));
    }
    if (g.finish) {
      var f = val("finish").replace(/^±/, ""), pm = /^\+([^\/]+)\/-(.+)$/.exec(f);
      opt("--finish", pm ? "+" + withUnit(pm[1], u) + "/-" + withUnit(pm[2], u) : withUnit(typed("finish"), u));
    }
    if (g.growth) len("--growth", "growth");
    if (g.allow) len("--allow", "allow");
    if (g.width) len("--width", "width");
    if (s.question !== "which" && (g.blank || g.fraction)) a.push.apply(a, words(withUnit(blankText(s), u)));
    return { words: a, hint: unfinished(s, g) };
  }

  // A length from a vector as a field shows it: without its unit when that
  // is the form's, else as written.
  function shownAs(text, unit) {
    var m = new RegExp("^(.*[0-9])" + unit + "$").exec(text || "");
    return m && bare(m[1]) ? m[1] : text;
  }

  // The one field of the group that holds option name, or null.
  function fieldOf(name) {
    var g = document.querySelector('[data-group][data-option~="' + name + '"]');
    var f = g ? g.querySelectorAll("input:not([type=radio]):not([type=checkbox]), select") : [];
    return f.length === 1 ? f[0] : null;
  }
  // The unit shown beside field f: the form's, or its own (a pitch's mm, an angle's degree).
  function unitBeside(f, u) {
    var span = f.parentNode.querySelector(".with > span");
    return !span ? "" : span.classList.contains("unit") ? u : span.textContent;
  }

  // Fills every field from a canonical argument vector in the answer's
  // unit: what it leaves out goes back to the field's default, so no field
  // speaks of an earlier question.
  function fill(v, unit) {
    var operands = [], seen = {};
    for (var i = 0; i < v.length; ++i) {
      var w = v[i], eq = w.indexOf("=");
      var name = w.slice(0, 2) === "--" && eq > 2 ? w.slice(0, eq) : w, o = option(name);
      if (o && o.kind !== "flag") {
        seen[name] = name === w ? (i + 1 < v.length ? v[++i] : "") : w.slice(eq + 1);
      } else if (o) {
        seen[name] = true;
      } else if (w === "--") {
        operands.push.apply(operands, v.slice(i + 1));
        break;
      } else if (w[0] !== "-" || w === "-") {
        operands.push(w);
      }
    }
    $("ask").reset();
    kept = {};
    var u = seen["--mm"] || (unit === "mm" && !seen["--in"]) ? "mm" : "in";
    set("units", u);
    explicitIn = !!seen["--in"] && !seen["--mm"];
    // Each choice from the option its button or entry names; the default where the vector gives none.
    ["question", "how", "pattern", "plan"].forEach(function (name) {
      var pick = Array.prototype.filter.call(document.querySelectorAll("input[name=" + name + "][data-option]"), function (b) {
        return seen[optionOf(b)] !== undefined;
      })[0];
      check(name, pick ? pick.value : document.querySelector("input[name=" + name + "]").value);
    });
    var form = Array.prototype.filter.call($("form").options, function (o) { return seen[optionOf(o)] !== undefined; })[0];
    set("form", form ? form.value : "wheel");
    Object.keys(seen).forEach(function (name) {
      var f = fieldOf(name);
      if (!f || f.type === "checkbox" || seen[name] === true || f.id === "units" || f.id === "tol" || f.id === "finish" || f.id === "counted") return;
      f.value = option(name).kind === "length" ? shownAs(seen[name], unitBeside(f, u)) : seen[name];
    });
    var span = seen["--chart"] !== undefined ? seen["--chart"] : seen["--range"];
    if (span !== undefined) {
      var colon = span.indexOf(":");
      set("min", shownAs(colon < 0 ? span : span.slice(0, colon), u));
      set("max", colon < 0 ? "" : shownAs(span.slice(colon + 1), u));
    }
    if (seen["--tol"] !== undefined) {
      var pct = new RegExp("^(" + NUMBER + ")%$").exec(seen["--tol"]);
      set("tolkind", pct ? "pct" : "len");
      set("tol", pct ? pct[1] : shownAs(seen["--tol"], u));
    }
    if (seen["--finish"] !== undefined) {
      var pm = /^\+([^\/]+)\/-(.+)$/.exec(seen["--finish"]);
      set("finish", pm ? "+" + shownAs(pm[1], u) + "/-" + shownAs(pm[2], u) : shownAs(seen["--finish"], u));
    }
    if (seen["--counted"] !== undefined) {
      var c = countedParts(seen["--counted"]);
      set("counted", c ? c.n + "@" + shownAs(c.d, u) : seen["--counted"]);
    }
    var blank = seen["--which"] !== undefined ? seen["--which"] : operands.join(" ");
    blank = shownAs(blank, u);
    var f = FRACTION.exec(blank);
    $("frac").checked = !!f && u === "in";
    if (f) {
      set("whole", f[1] || "");
      set("num", f[2]);
      set("den", f[3]);
    }
    set("blank", blank);
    fractionFrom = null;
  }

  // The fraction box changes how the blank is shown and typed, never its
  // value. Ticked: a decimal that is an exact fraction of an inch (in 2nds
  // to 128ths) shows as that fraction; one that is none stays as typed, and
  // the form says so. Cleared: the decimal typed before comes back, or the
  // fraction typed in the boxes stays as a fraction.
  var fractionFrom = null;
  function fractionChanged() {
    if (!$("frac").checked) {
      var f = blankText({ frac: true, units: "in" });
      set("blank", fractionFrom && fractionFrom.as === f ? fractionFrom.typed : f);
      fractionFrom = null;
      return null;
    }
    var text = val("blank");
    set("whole", ""); set("num", ""); set("den", "");
    var m = FRACTION.exec(text);
    if (m) {
      set("whole", m[1] || ""); set("num", m[2]); set("den", m[3]);
      return null;
    }
    var r = text ? ratio(text) : null;
    if (!r) return null;
    var g = gcd(r.p, r.q), p = r.p / g, q = r.q / g;
    if (q > BigInt(128) || (q & (q - BigInt(1))) !== BigInt(0)) {
      $("frac").checked = false;
      return { group: "blank", text: "\u201c" + text + "\u201d is no fraction of an inch in 128ths or coarser: it stays a decimal." };
    }
    var whole = decimalText(p / q, BigInt(1), 0).text, top = p % q;
    if (whole !== "0") set("whole", whole);
    if (top) { set("num", decimalText(top, BigInt(1), 0).text); set("den", decimalText(q, BigInt(1), 0).text); }
    fractionFrom = { typed: text, as: (whole !== "0" || !top ? whole : "") + (top ? (whole !== "0" ? "-" : "") + val("num") + "/" + val("den") : "") };
    return null;
  }

  // A pattern chosen: a diagonal wheel starts at the usual 30 degrees.
  function patternChanged() {
    if (checked("pattern") === "helix" && !val("helix")) set("helix", (option("--helix") || { hint: [] }).hint.slice(-1)[0] || "");
  }

  // The group of the field a refusal is about, from the option or operand
  // the planner names in it (a field says which it holds with data-option),
  // else from the fault's code; null when no field shows it.
  var byCode = {
    two_pitches: "form", no_pitch: "form", spacing_too_coarse: "form", spacing_too_fine: "form",
    wheel_twice: "wheel", missing_diameter: "blank", wrong_operands: "blank"
  };
  function named(error, s) {
    var g = shown(s), group = null;
    var about = error.option || error.operand;
    var field = about ? document.querySelector('[data-group][data-option~="' + about + '"]') : null;
    if (field) group = field.getAttribute("data-group");
    else if (!about) group = byCode[error.code] || null;
    if (group === "blank" && !g.blank && g.fraction) group = "fraction";
    return group && g[group] ? group : null;
  }

  // What the person typed in the field of group, where the planner quotes
  // it with the unit the form added ("0in" for "0"); else the planner's quote.
  function typedFor(group, given) {
    var g = document.querySelector("[data-group=" + group + "]");
    var f = g && g.querySelector("input:not([type=radio]):not([type=checkbox])");
    var v = f ? f.value.trim() : "";
    return v && given === withUnit(v, val("units")) ? v : given;
  }

  // The label a group's field goes by on the screen.
  function label(group) {
    var el = document.querySelector("[data-group=" + group + "]");
    var l = el && el.querySelector("legend, label");
    // The label's own words, without the unit it says to readers alone.
    return l ? Array.prototype.filter.call(l.childNodes, function (n) { return n.nodeType === 3; })
                 .map(function (n) { return n.textContent; }).join("").trim() : "";
  }

  // Sets what differs only: the form is applied on every key, and an
  // element written again is laid out again.
  function text(el, t) { if (el.textContent !== t) el.textContent = t; }
  function hide(el, h) { if (el.hidden !== h) el.hidden = h; }

  // The planner's hints for each field, once: the usual values, in a line under it.
  var hinted = false;
  function hints() {
    hinted = true;
    Array.prototype.forEach.call(document.querySelectorAll("#ask [data-group][data-option]"), function (g) {
      var o = option(optionOf(g)), f = fieldOf(optionOf(g));
      if (!o || !o.hint.length || !f || f.tagName !== "INPUT") return;
      var p = document.createElement("p");
      p.className = "how";
      p.id = "hints-" + f.id;
      p.textContent = "Usual: " + o.hint.join(", ");
      g.insertBefore(p, g.querySelector(".why"));
      f.setAttribute("aria-describedby", ((f.getAttribute("aria-describedby") || "") + " " + p.id).trim());
    });
  }

  // Each field's name, as a screen reader says it, ends with its unit: the
  // unit shown beside it is hidden from readers, so its label says it,
  // and says it anew when "Lengths in" or the tolerance's kind changes.
  var UNIT = { "in": "in inches", "mm": "in millimetres", "\u00b0": "in degrees", "%": "as a percentage" };
  var heard = null;
  function hear(s) {
    if (!heard) {
      heard = [];
      Array.prototype.forEach.call(document.querySelectorAll("#ask .with"), function (w) {
        var f = w.querySelector("input"), shown = w.querySelector("span, select"), l = f && f.labels && f.labels[0];
        if (!l || !shown) return;
        var said = l.appendChild(document.createElement("span"));
        said.className = "aside";
        heard.push({ said: said, shown: shown });
      });
    }
    heard.forEach(function (h) {
      var unit = h.shown.tagName === "SELECT" ? (h.shown.value === "pct" ? "%" : s.units) : h.shown.textContent;
      text(h.said, UNIT[unit] || "");
    });
  }

  // Shows the groups question s uses, hides the rest, and names the units.
  function apply(s) {
    if (!hinted) hints();
    var g = shown(s);
    Array.prototype.forEach.call(document.querySelectorAll("[data-group]"), function (el) {
      hide(el, !g[el.getAttribute("data-group")]);
    });
    Array.prototype.forEach.call(document.querySelectorAll(".unit"), function (el) { text(el, s.units); });
    text($("tolkind").options[0], s.units);
    hear(s);
    // The step's placeholder: the planner's first hint in the form's unit.
    var step = ((option("--step") || { hint: [] }).hint.filter(function (h) {
      return s.units === "mm" ? /mm$/.test(h) : bare(h) || /in$/.test(h);
    })[0] || "").replace(/^(.*[0-9])(in|mm)?$/, "$1") + " " + s.units;
    if ($("step").placeholder !== step) $("step").placeholder = step;
    var swivel = document.querySelector('input[name="pattern"][value="swivel"]');
    swivel.disabled = !takes("--swivel", s);
    hide(swivel.parentNode, swivel.disabled);
    if (swivel.disabled && swivel.checked)
      document.querySelector('input[name="pattern"][value="straight"]').checked = true;
    var chart = document.querySelector('input[name="plan"][value="chart"]');
    chart.disabled = !has("--chart");
    hide(chart.parentNode, chart.disabled);
  }

  var units = "in";
  function unitsChanged() {
    var to = val("units");
    if (to !== units) convert(units, to);
    units = to;
  }
  function unitsFilled() { units = val("units"); }

  // The words of a vector that describe the wheel alone: the options of the
  // fields marked as the wheel's (its pitch and form, the pattern, the
  // allowance); the rest of the question is not the wheel's.
  function wheelish(w) { return !!document.querySelector('[data-wheel][data-option~="' + w + '"]') && w.slice(0, 2) === "--"; }
  function wheelOf(v) {
    var out = [];
    for (var i = 0; i < v.length; ++i) if (wheelish(v[i]) && i + 1 < v.length) out.push(v[i], v[++i]);
    return out;
  }
  function withoutWheel(v) {
    var out = [];
    for (var i = 0; i < v.length; ++i) {
      if (wheelish(v[i])) ++i;
      else out.push(v[i]);
    }
    return out;
  }

  return {
    text: text, hide: hide, read: read, vector: vector, fill: fill, named: named, apply: apply, label: label, shown: shown,
    unitsChanged: unitsChanged, unitsFilled: unitsFilled, fractionChanged: fractionChanged, patternChanged: patternChanged,
    wheelOf: wheelOf, withoutWheel: withoutWheel, has: has, option: option, edited: edited, typedFor: typedFor
  };
})();

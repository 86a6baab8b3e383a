// The form and the argument vector: the words a question's fields make, the
// fields a vector fills, which fields each question shows, and which field a
// refusal names. Every length the form writes carries the unit the form
// shows beside it, so no field is ever read in a unit it does not show; a
// length typed with its own unit ("19mm", "19 mm") is written as typed.
// The fields of the options are built from the planner's own list (knurl
// --list-options): each option's label, unit, keyboard and the line under
// it, the questions it takes, its kind and hints, the form's choices that
// show it, and the order of the words its fields send. The page itself has
// the choices (the question, the pitch's form, the pattern, the plan, the
// units) and the blank; no script names an option.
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
  // The first option a data-option attribute names (the rest are operands or alternatives).
  function optionOf(el) { return el ? (el.getAttribute("data-option") || "").split(" ")[0] : ""; }

  // The options that have a place in the form, in the table's order, each
  // { o, ids, seps, any, plus, minus, unit }: its fields' ids (several for
  // one field a part, joined by seps), the choices that show it (any of
  // them: { group, value }, or { filled: id }), the groups it shows with it
  // and the choice it hides, and the unit of its lengths ("len": the form's).
  var defs = null;
  // The fields that hold lengths in the unit of "Lengths in": each shows that unit beside it.
  var LENGTHS = [];
  function parse(o) {
    var f = o.form || {}, d = { o: o, ids: [], seps: [], any: [], plus: [], minus: [], unit: f.unit || "" };
    (f.field || "").split(/([^a-z0-9]+)/).forEach(function (x, i) { (i % 2 ? d.seps : d.ids).push(x); });
    d.ids = d.ids.filter(Boolean);
    (f.when || "").split(" ").filter(Boolean).forEach(function (t) {
      var m = /^([a-z]+)=(.*)$/.exec(t);
      if (m) d.any.push({ group: m[1], value: m[2] });
      else if (/\+$/.test(t)) d.any.push({ filled: t.slice(0, -1) });
      else if (t[0] === "+") d.plus.push(t.slice(1));
      else if (t[0] === "-") d.minus.push(t.slice(1));
    });
    return d;
  }
  // The one choice an option is bound to alone ("form=tpi"), or null.
  function boundTo(d) {
    var groups = d.any.map(function (t) { return t.group; });
    return groups.length && groups.every(function (g) { return g && g === groups[0]; }) ? groups[0] : null;
  }

  // The element of tag with attributes a and text t.
  function make(tag, a, t) {
    var e = document.createElement(tag);
    Object.keys(a || {}).forEach(function (k) { e.setAttribute(k, a[k]); });
    if (t) e.textContent = t;
    return e;
  }
  // One field of an option: its label, its control with the unit beside it,
  // the line under it and the place for a refusal's words.
  function fieldFor(d, id, label, first) {
    var o = d.o, f = o.form, g = make("div", { "class": "field", "data-group": id, hidden: "" });
    if (first) g.setAttribute("data-option", o.name);
    if (f.wheel) g.setAttribute("data-wheel", "");
    g.appendChild(make("label", { "for": id }, label));
    var c;
    if (o.kind === "word" && !f.keys && o.hint.length) {
      c = make("select", { id: id });
      c.appendChild(make("option", { value: "", selected: "" }, "\u2014"));
      o.hint.forEach(function (h) { c.appendChild(make("option", { value: h }, h)); });
    } else {
      c = make("input", { id: id, spellcheck: "false" });
      if (f.keys) c.setAttribute("inputmode", f.keys);
    }
    var how = f.how ? make("p", { id: id + "-how", "class": "how" }, f.how) : null;
    if (how) c.setAttribute("aria-describedby", how.id);
    if (o.kind === "tolerance") {
      // A tolerance is a length in the form's unit or a percentage, as its kind says.
      var w = make("span", { "class": "with" }), k = make("select", { id: id + "kind", "aria-label": label });
      k.appendChild(make("option", { value: "len" }, "in"));
      k.appendChild(make("option", { value: "pct" }, "%"));
      w.appendChild(c);
      w.appendChild(k);
      g.appendChild(w);
    } else if (d.unit) {
      var with_ = make("span", { "class": "with" });
      with_.appendChild(c);
      with_.appendChild(make("span", d.unit === "len" ? { "class": "unit", "aria-hidden": "true" } : { "aria-hidden": "true" },
                             d.unit === "len" ? "in" : d.unit));
      g.appendChild(with_);
    } else {
      g.appendChild(c);
    }
    if (how) g.appendChild(how);
    g.appendChild(make("p", { "class": "why", hidden: "" }));
    return g;
  }
  // Builds the options' fields once, each after the choice it is bound to
  // (in the table's order), the rest at the end of the form; their first
  // values are the words of the form's data-start.
  function build() {
    if (defs) return;
    if (!known) known = knurl.options();
    defs = Object.keys(known).map(function (n) { return parse(known[n]); }).filter(function (d) {
      return d.ids.length || d.any.length;
    });
    var form = $("ask"), after = {};
    defs.forEach(function (d) {
      var labels = (d.o.form.label || "").split(":");
      if (!d.o.form.label) return;
      d.ids.forEach(function (id, i) {
        var had = $(id);
        if (had) {
          // A field two options share names both, for the refusals about either.
          var g = had.closest("[data-group]");
          if (i === 0 && g.getAttribute("data-option")) g.setAttribute("data-option", g.getAttribute("data-option") + " " + d.o.name);
          return;
        }
        var el = fieldFor(d, id, labels[i] || labels[0], i === 0), t = d.any[0], at = t && t.group ? t.group : "";
        var anchor = after[at] || (at && form.querySelector("[data-group=" + at + "]"));
        if (anchor) anchor.parentNode.insertBefore(el, anchor.nextSibling);
        else form.appendChild(el);
        after[at] = el;
        if (d.unit === "len" && d.o.kind !== "tolerance") LENGTHS.push(id);
      });
    });
    LENGTHS.unshift("blank");
    // The fields' first values: what a reset of the form goes back to.
    var start = (form.getAttribute("data-start") || "").split(" ").filter(Boolean);
    for (var i = 0; i + 1 < start.length; i += 2) {
      var d = defOf(start[i]), f = d && $(d.ids[0]);
      if (f) f.defaultValue = start[i + 1];
    }
  }
  function defOf(name) {
    for (var i = 0; defs && i < defs.length; ++i) if (defs[i].o.name === name) return defs[i];
    return null;
  }

  // Flags the link gave for a choice that is the form's own default (inches):
  // kept until the units are changed, as no option gives the default otherwise.
  var explicit = {};

  // The question as the fields hold it.
  function read() {
    build();
    return {
      question: checked("question"),
      how: checked("how"),
      form: val("form"),
      pattern: checked("pattern"),
      plan: checked("plan"),
      units: val("units"),
      frac: $("frac").checked
    };
  }

  // The planner's questions the form may be asking: one blank (a growth
  // question once a growth is given), a range, a chart, which wheel, what
  // wheel; with all, every question the form's question may become.
  var plans = null;
  function asking(s, all) {
    if (s.question !== "turn") return [s.question];
    if (!plans) plans = Array.prototype.map.call(document.querySelectorAll("input[name=plan]"), function (b) { return b.value; });
    if (all) return plans.concat(["growth"]);
    return s.plan === "blank" ? ["blank", "growth"] : [s.plan];
  }
  // Whether the planner lists option o as used by a question in q.
  function usedIn(o, q) { return !!o && o.questions.some(function (x) { return q.indexOf(x) >= 0; }); }

  // Whether option d shows in the form as it stands: the question takes it,
  // and one of the choices that show it holds.
  function active(d, s, g, q) {
    return usedIn(d.o, q || asking(s)) && (!d.any.length || d.any.some(function (t) {
      return t.group ? !!g[t.group] && s[t.group] === t.value : !!g[t.filled] && val(t.filled) !== "";
    }));
  }

  // The groups of fields that question s uses; the others are hidden. Which
  // options a question takes is the planner's; the choices made in the form
  // (the pitch's form, what is measured, the pattern) pick among them, as
  // each option's row says.
  function shown(s) {
    build();
    var g = { question: true, units: true }, family = asking(s, true);
    // A choice is offered while an option bound to it alone has a use in a question it may become.
    defs.forEach(function (d) { var b = boundTo(d); if (b && usedIn(d.o, family)) g[b] = true; });
    g.how = !!g.how;
    g.form = g.plan = !!(g.form && g.plan);
    var q = asking(s);
    g.blank = s.question === "turn" && q[0] === "blank";
    defs.forEach(function (d) {
      if (!active(d, s, g, q)) return;
      d.ids.forEach(function (id) { g[id] = true; });
      d.plus.forEach(function (id) { g[id] = true; });
      d.minus.forEach(function (id) { g[id] = false; });
    });
    var blank = g.blank;
    g.frac = blank && s.units === "in";
    g.fraction = g.frac && s.frac;
    g.blank = blank && !g.fraction;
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
    var open = null, parts = null;
    defs.forEach(function (d) { if (!parts && d.ids.length > 1 && active(d, s, g)) parts = d.ids; });
    if (parts && !parts.every(val)) {
      var lo = parts[0], hi = parts[1];
      return !val(lo) ? { group: lo, text: val(hi) ? label(lo) + " is empty: type the diameter the range starts at."
                                                     : label(lo) + " and " + label(hi) + " are empty: type where the range starts and ends.", empty: true }
                      : { group: hi, text: label(hi) + " is empty: type the diameter the range ends at.", empty: true };
    }
    [].concat.apply(["blank"], defs.filter(function (d) { return d.o.kind !== "word"; }).map(function (d) { return d.ids; })).forEach(function (id) {
      var f = $(id);
      if (!open && g[id] && f && f.tagName === "INPUT" && /[.,\-+\/]$/.test(val(id))) open = id;
    });
    return open ? { group: open, text: "Finish typing the number." } : null;
  }

  // A decimal comma typed for the point, as a comma locale's keypad types
  // it ("0,87"), in a field that holds one number: read as the point.
  var COMMA = /^([0-9]*),([0-9]+)$/;
  var ones = {};
  function oneNumber(id) {
    if (ones[id] === undefined) {
      var d = id === "blank" ? null : defOfField(id);
      ones[id] = id === "blank" || (!!d && d.ids.length === 1 && ["number", "count", "angle", "length", "tolerance"].indexOf(d.o.kind) >= 0);
    }
    return ones[id];
  }
  function pointed(id, text) {
    var m = COMMA.exec(text);
    return m && oneNumber(id) ? m[1] + "." + m[2] : text;
  }

  // Exact conversions of what was typed. A length switched to the other
  // unit keeps what was typed beneath: the vector asks with it, in its own
  // unit, while the field still shows its conversion, and switching back
  // gives it back. kept[id] = { shown, typed, unit }.
  var kept = {}, boxed = false;
  // The text of field id as the vector takes it: the length typed, where the
  // field shows a conversion of it that is not exact.
  function typed(id, text) {
    var k = kept[id], now = pointed(id, text === undefined ? val(id) : text);
    return k && k.shown === now && !k.exact ? k.typed + k.unit : now;
  }
  // A test knurl's count as N and D, and the vector's word for it: D in the form's unit.
  function countedParts(text) {
    var m = /^([^@]*)@(.*)$/.exec(text);
    return m ? { n: m[1].trim(), d: m[2].trim() } : null;
  }
  function countedText(id, u) {
    var c = countedParts(val(id));
    return c ? c.n + "@" + withUnit(typed(id + "@", c.d), u) : val(id);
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
      if (k && k.shown === text && k.unit === to) { delete kept[id]; if (id === "blank" && k.boxes) boxed = true; return k.typed; }
      var c = converted(text, to);
      if (!c) return text;
      kept[id] = { shown: c.text, typed: text, unit: from, exact: c.exact };
      return c.text;
    }
    // A fraction in the boxes goes to mm as a length, and comes back to the
    // boxes when the length is switched back unchanged.
    var fraction = $("frac").checked && to === "mm" ? blankText(read()) : null;
    if (fraction) {
      $("frac").checked = false;
      set("blank", fraction);
    }
    LENGTHS.forEach(function (id) {
      var d = defOfField(id), kind = d ? d.o.kind : "length";
      if (kind === "finish") {
        var pm = /^\+([^\/]+)\/-(.+)$/.exec(val(id));
        set(id, pm ? "+" + conv(id + "+", pm[1]) + "/-" + conv(id + "-", pm[2]) : conv(id, val(id).replace(/^\u00b1/, "")));
      } else if (kind === "counted") {
        var c = countedParts(val(id));
        if (c) set(id, c.n + "@" + conv(id + "@", c.d));
      } else {
        set(id, conv(id, pointed(id, val(id))));
      }
    });
    defs.forEach(function (d) {
      if (d.o.kind === "tolerance" && d.ids.length && val(d.ids[0] + "kind") === "len") set(d.ids[0], conv(d.ids[0], val(d.ids[0])));
    });
    if (fraction && kept.blank) kept.blank.boxes = true;
    else if (to === "in" && FRACTION.test(val("blank")) && boxed) boxes(val("blank"));
    boxed = false;
    explicit = {};
  }
  // The blank's fraction, back in the boxes.
  function boxes(text) {
    var f = FRACTION.exec(text);
    $("frac").checked = true;
    set("whole", f[1] || "");
    set("num", f[2]);
    set("den", f[3]);
  }

  // What a reload cannot read from the link: the lengths shown converted
  // from what was typed, and the fraction box. The page keeps it with the
  // link (history.state), and gives it back to the form the link fills.
  function state() {
    var shown = {};
    Object.keys(kept).forEach(function (id) { if ($(id)) shown[id] = val(id); });
    return { units: val("units"), kept: kept, shown: shown, frac: $("frac").checked };
  }
  function restore(st) {
    if (!st || st.units !== val("units") || !st.kept) return;
    kept = st.kept;
    Object.keys(st.shown || {}).forEach(function (id) { if ($(id)) set(id, st.shown[id]); });
    if (st.frac && val("units") === "in" && FRACTION.test(val("blank"))) boxes(val("blank"));
  }
  // A field edited by hand forgets the length it was converted from.
  function edited(id) { if (kept[id] && kept[id].shown !== val(id)) delete kept[id]; }

  // The option whose field is id, or null.
  function defOfField(id) {
    for (var i = 0; i < defs.length; ++i) if (defs[i].ids.indexOf(id) >= 0) return defs[i];
    return null;
  }
  // The default of choice group: its first button, or its select's first entry.
  function firstOf(group) {
    var b = document.querySelector("input[name=" + group + "]");
    return b ? b.value : $(group) && $(group).options[0] ? $(group).options[0].value : "";
  }

  // The text option d sends, from its fields as the form holds them, each
  // length with the unit shown beside it; "" for none.
  function textOf(d, s) {
    var u = s.units, unit = d.unit === "len" ? u : d.unit, id = d.ids[0], kind = d.o.kind;
    if (id === "blank") return withUnit(blankText(s), u);
    if (d.ids.length > 1) {
      var parts = d.ids.map(function (x) { return typed(x); });
      return parts.some(Boolean) ? parts.map(function (x, i) { return withUnit(x, unit) + (d.seps[i] || ""); }).join("") : "";
    }
    if (kind === "tolerance") {
      var t = typed(id);
      return val(id + "kind") === "pct" && decimal.test(t) ? t + "%" : withUnit(t, u);
    }
    if (kind === "finish") {
      var f = val(id).replace(/^\u00b1/, ""), pm = /^\+([^\/]+)\/-(.+)$/.exec(f);
      return pm ? "+" + withUnit(pm[1], u) + "/-" + withUnit(pm[2], u) : withUnit(typed(id), u);
    }
    if (kind === "counted") return countedText(id, u);
    if (kind === "length") return withUnit(typed(id), unit);
    return typed(id);
  }

  // Whether a field shown asks with a length in the other unit: one typed
  // there, shown converted here, the conversion not exact.
  function other(s, g) {
    return Object.keys(kept).some(function (id) { var k = kept[id], f = id.replace(/[@+-]$/, ""); return g[f] && !k.exact && k.unit !== s.units; });
  }

  // The argument vector for the question the fields hold: each option the
  // form shows, in the planner's order, then the blank; with hint set
  // instead when a field is half typed.
  function vector(s) {
    var g = shown(s), a = [], took = false, q = asking(s);
    defs.forEach(function (d) {
      if (!active(d, s, g, q)) return;
      if (d.o.kind === "flag") {
        // A choice's default is given by no option, unless the link gave it,
        // or a length is asked in the other unit than the form's: the link
        // keeps the form's units.
        if (d.any.length && (d.any[0].value !== firstOf(d.any[0].group) || explicit[d.o.name] || (d.any[0].group === "units" && other(s, g))))
          a.push(d.o.name);
        return;
      }
      if (!d.ids.length) return;
      var text = textOf(d, s);
      if (text) a.push(d.o.name);
      a.push.apply(a, words(text));
      if (d.ids[0] === "blank") took = true;
    });
    if (!took && (g.blank || g.fraction)) a.push.apply(a, words(withUnit(blankText(s), s.units)));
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
    build();
    $("ask").reset();
    kept = {};
    explicit = {};
    // The units are the answer's, unless an option chose them.
    set("units", unit === "mm" ? "mm" : firstOf("units"));
    // Each choice from the option bound to it alone; the default where the vector gives none.
    var blank = operands.join(" ");
    defs.forEach(function (d) {
      var name = d.o.name, b = boundTo(d);
      if (seen[name] === undefined) return;
      if (b && d.any.length === 1) {
        if ($(b) && $(b).tagName === "SELECT") set(b, d.any[0].value);
        else check(b, d.any[0].value);
        if (d.o.kind === "flag" && d.any[0].value === firstOf(b)) explicit[name] = true;
      }
    });
    var u = val("units");
    // Each option's fields from its text, as the form shows it: a length
    // without the unit shown beside it.
    defs.forEach(function (d) {
      var text = seen[d.o.name], kind = d.o.kind, id = d.ids[0];
      if (text === undefined || text === true || !id) return;
      var unit = d.unit === "len" ? u : d.unit;
      if (id === "blank") blank = text;
      else if (d.ids.length > 1) {
        var rest = text;
        d.ids.forEach(function (x, i) {
          var at = d.seps[i] ? rest.indexOf(d.seps[i]) : -1, part = at < 0 ? rest : rest.slice(0, at);
          rest = at < 0 ? "" : rest.slice(at + d.seps[i].length);
          set(x, shownAs(part, unit));
        });
      } else if (kind === "tolerance") {
        var pct = new RegExp("^(" + NUMBER + ")%$").exec(text);
        set(id + "kind", pct ? "pct" : "len");
        set(id, pct ? pct[1] : shownAs(text, u));
      } else if (kind === "finish") {
        var pm = /^\+([^\/]+)\/-(.+)$/.exec(text);
        set(id, pm ? "+" + shownAs(pm[1], u) + "/-" + shownAs(pm[2], u) : shownAs(text, u));
      } else if (kind === "counted") {
        var c = countedParts(text);
        set(id, c ? c.n + "@" + shownAs(c.d, u) : text);
      } else if ($(id)) {
        set(id, kind === "length" ? shownAs(text, unit) : text);
      }
    });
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

  // A pattern chosen: its angle, where empty, starts at the usual one (a
  // diagonal wheel's 30 degrees), the last the planner offers.
  function patternChanged() {
    var p = checked("pattern");
    defs.forEach(function (d) {
      var id = d.ids[0];
      if (boundTo(d) === "pattern" && d.any[0].value === p && id && $(id).tagName === "INPUT" && !val(id))
        set(id, d.o.hint.slice(-1)[0] || "");
    });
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
    hear(s);
    commas();
    defs.forEach(function (d) {
      var id = d.ids[0];
      if (d.o.kind === "tolerance" && id) text($(id + "kind").options[0], s.units);
      // A length field's placeholder: the planner's first hint in the form's unit, where it offers any.
      if (d.o.kind === "length" && d.unit === "len" && id && d.o.hint.length) {
        var first = (d.o.hint.filter(function (h) { return s.units === "mm" ? /mm$/.test(h) : bare(h) || /in$/.test(h); })[0] || "");
        var p = first ? first.replace(/^(.*[0-9])(in|mm)?$/, "$1") + " " + s.units : "";
        if ($(id).placeholder !== p) $(id).placeholder = p;
      }
    });
    // A choice no question it may become has a use for is not offered: one
    // that no option bound to it serves.
    var offered = [];
    defs.forEach(function (d) {
      var b = boundTo(d), button = b && document.querySelector("input[name=" + b + "][value=" + d.any[0].value + "]");
      if (!button) return;
      var as = {};
      Object.keys(s).forEach(function (k) { as[k] = s[k]; });
      as[b] = d.any[0].value;
      if (offered.indexOf(button) < 0) { offered.push(button); button.disabled = true; }
      if (usedIn(d.o, asking(as, true))) button.disabled = false;
    });
    offered.forEach(function (button) {
      hide(button.parentNode, button.disabled);
      if (button.disabled && button.checked) check(button.name, firstOf(button.name));
    });
  }

  // A comma read as the point is said under its field, in the planner's words.
  function commas() {
    var words = knurl.listed && knurl.listed.comma;
    Array.prototype.forEach.call(document.querySelectorAll("#ask input"), function (f) {
      if (!f.id || f.type === "checkbox" || f.type === "radio") return;
      var typed = f.value.trim(), read = pointed(f.id, typed), note = $("read-" + f.id);
      var say = words && read !== typed ? words.replace("%", read) : "";
      if (!note && !say) return;
      if (!note) {
        var g = f.closest("[data-group]");
        note = g.insertBefore(make("p", { id: "read-" + f.id, "class": "how" }), g.querySelector(".why"));
        f.setAttribute("aria-describedby", ((f.getAttribute("aria-describedby") || "") + " " + note.id).trim());
      }
      text(note, say);
      hide(note, !say);
    });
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
  function wheelish(w) { var d = defOf(w); return !!d && !!d.o.form.wheel; }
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

  // A vector asked as a blank's question: without the options that choose
  // another question, the value of one that takes the blank's place kept
  // as the blank.
  function asBlank(v) {
    var out = [];
    for (var i = 0; i < v.length; ++i) {
      var d = defOf(v[i]), b = d && boundTo(d);
      if (b === "question") {
        if (d.o.kind !== "flag" && d.ids[0] !== "blank") ++i;
        continue;
      }
      out.push(v[i]);
    }
    return out;
  }

  return {
    asBlank: asBlank, build: build, state: state, restore: restore, options: function () { build(); return defs.map(function (d) { return d.o; }); }, text: text, hide: hide, read: read, vector: vector, fill: fill, named: named, apply: apply, label: label, shown: shown,
    unitsChanged: unitsChanged, unitsFilled: unitsFilled, fractionChanged: fractionChanged, patternChanged: patternChanged,
    wheelOf: wheelOf, withoutWheel: withoutWheel, option: option, edited: edited, typedFor: typedFor
  };
})();

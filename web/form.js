// The form and the argument vector: the words a question's fields make, the
// fields a vector fills, which fields each question shows, and which field a
// refusal names. Every length the form writes carries the unit the form
// shows beside it, so no field is ever read in a unit it does not show; a
// length typed with its own unit ("19mm") is written as typed.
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
  function words(text) { return text.split(/\s+/).filter(Boolean); }
  var NUMBER = "(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][-+]?[0-9]+)?";
  var decimal = new RegExp("^" + NUMBER + "$");
  // A length with no unit of its own: a decimal or an inch fraction.
  function bare(text) { return decimal.test(text) || /^(?:[0-9]+-)?[0-9]+\/[0-9]+$/.test(text); }
  function withUnit(text, unit) { return bare(text) ? text + unit : text; }
  // The fields that hold lengths in the unit of "Lengths in".
  var LENGTHS = ["wheel", "spacing", "allow", "blank", "min", "max", "growth", "step", "finish"];

  // An explicit --in from the URL is kept until the units are changed: the
  // form's inches are otherwise the planner's default, given by no option.
  var explicitIn = false;

  // The options this planner has, by name, from its own list.
  var known = null;
  function has(name) {
    if (!known) known = knurl.options();
    return !!known[name];
  }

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

  // The groups of fields that question s uses; the others are hidden.
  function shown(s) {
    var g = { question: true, units: true };
    var turn = s.question === "turn", which = s.question === "which", identify = s.question === "identify";
    // Which wheel tracks tries the whole catalogue: it takes no pitch, pattern or allowance.
    g.pattern = !which;
    g.how = identify;
    g.form = turn;
    var form = g.form ? s.form : null;
    g.tpi = form === "tpi";
    g.dp = form === "dp";
    g.pitch = form === "pitch";
    g.wheel = g.teeth = (turn && form === "wheel") || (identify && s.how === "wheel");
    g.crests = identify && s.how === "crests";
    g.spacing = g.over = identify && s.how === "spacing";
    g.helix = g.pattern && s.pattern === "helix";
    g.diamond = g.helix && turn && s.plan === "blank" && has("--diamond");
    // A swivel holder sets a wheel that is in use; a wheel being identified is only measured.
    g.swivel = turn && s.pattern === "swivel";
    g.plan = turn;
    var plan = has("--chart") || s.plan !== "chart" ? s.plan : "blank";
    var blank = (turn && plan === "blank") || which || g.crests;
    g.frac = blank && s.units === "in";
    g.fraction = g.frac && s.frac;
    g.blank = blank && !g.fraction;
    g.min = g.max = turn && (plan === "range" || plan === "chart");
    g.step = turn && plan === "chart";
    g.tol = (turn && plan !== "range") || which;
    g.growth = turn && plan === "blank";
    // The finished diameter's tolerance is for a blank the knurl grows.
    g.finish = g.growth && val("growth") !== "" && has("--finish");
    g.allow = g.wheel;
    return g;
  }

  // The blank as typed: a decimal, or whole-numerator/denominator.
  function blankText(s) {
    if (!s.frac || s.units !== "in") return val("blank");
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
    var open = null;
    LENGTHS.concat(["tpi", "dp", "pitch", "teeth", "crests", "over", "helix", "swivel", "tol"]).forEach(function (id) {
      if (!open && g[id] && /[.\-+\/]$/.test(val(id))) open = id;
    });
    if (g.min && !open && /[.\-+\/]$/.test(val("max"))) open = "max";
    return open ? { group: open, text: "Finish typing the number." } : null;
  }

  // The argument vector for the question the fields hold: units, the
  // question, the pitch, the pattern, the limits, then the blank; with hint
  // set instead when a field is half typed.
  function vector(s) {
    var g = shown(s), a = [], u = s.units;
    function opt(name, text) { if (text) a.push(name); a.push.apply(a, words(text)); }
    function len(name, id) { opt(name, withUnit(val(id), u)); }
    if (s.units === "mm") a.push("--mm");
    else if (explicitIn) a.push("--in");
    if (s.question === "which") opt("--which", withUnit(blankText(s), u));
    if (s.question === "identify") a.push("--identify");
    if (g.tpi) opt("--tpi", val("tpi"));
    if (g.dp) opt("--dp", val("dp"));
    if (g.pitch) opt("--pitch", withUnit(val("pitch"), "mm"));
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
      var lo = val("min"), hi = val("max");
      if (lo || hi) opt(g.step ? "--chart" : "--range", withUnit(lo, u) + ":" + withUnit(hi, u));
    }
    if (g.step) len("--step", "step");
    if (g.tol) {
      var t = val("tol");
      opt("--tol", s.tolkind === "pct" && decimal.test(t) ? t + "%" : withUnit(t, u));
    }
    if (g.finish) {
      var f = val("finish").replace(/^±/, ""), pm = /^\+([^\/]+)\/-(.+)$/.exec(f);
      opt("--finish", pm ? "+" + withUnit(pm[1], u) + "/-" + withUnit(pm[2], u) : withUnit(f, u));
    }
    if (g.growth) len("--growth", "growth");
    if (g.allow) len("--allow", "allow");
    if (s.question !== "which" && (g.blank || g.fraction)) a.push.apply(a, words(withUnit(blankText(s), u)));
    return { words: a, hint: unfinished(s, g) };
  }

  // A length from a vector as a field shows it: without its unit when that
  // is the form's, else as written.
  function shownAs(text, unit) {
    var m = new RegExp("^(.*[0-9])" + unit + "$").exec(text || "");
    return m && bare(m[1]) ? m[1] : text;
  }

  // Fills every field from an argument vector: what it leaves out goes back
  // to the field's default, so no field speaks of an earlier question.
  function fill(v) {
    var operands = [], seen = {};
    var options = known || (known = knurl.options());
    for (var i = 0; i < v.length; ++i) {
      var w = v[i], eq = w.indexOf("=");
      var name = w.slice(0, 2) === "--" && eq > 2 ? w.slice(0, eq) : w;
      if (options[name] && options[name].kind !== "flag") {
        seen[name] = name === w ? (i + 1 < v.length ? v[++i] : "") : w.slice(eq + 1);
      } else if (w === "--mm" || w === "--in" || w === "--identify") {
        seen[w] = true;
      } else if (w === "--") {
        operands.push.apply(operands, v.slice(i + 1));
        break;
      } else if (w[0] !== "-" || w === "-") {
        operands.push(w);
      }
    }
    if (operands.length === 3 && seen["--wheel"] === undefined && seen["--teeth"] === undefined) {
      seen["--wheel"] = operands[0];
      seen["--teeth"] = operands[1];
      operands = [operands[2]];
    }
    $("ask").reset();
    var u = seen["--mm"] ? "mm" : "in";
    set("units", u);
    explicitIn = !!seen["--in"] && !seen["--mm"];
    check("question", seen["--identify"] ? "identify" : seen["--which"] !== undefined ? "which" : "turn");
    var form = seen["--tpi"] !== undefined ? "tpi" : seen["--dp"] !== undefined ? "dp"
             : seen["--pitch"] !== undefined ? "pitch" : "wheel";
    set("form", form);
    check("how", seen["--crests"] !== undefined ? "crests" : seen["--spacing"] !== undefined ? "spacing" : "wheel");
    check("pattern", seen["--swivel"] !== undefined ? "swivel" : seen["--helix"] !== undefined ? "helix" : "straight");
    check("plan", seen["--chart"] !== undefined ? "chart" : seen["--range"] !== undefined ? "range" : "blank");
    var plain = { "--tpi": "tpi", "--dp": "dp", "--teeth": "teeth", "--crests": "crests", "--over": "over",
                  "--helix": "helix", "--swivel": "swivel", "--diamond": "diamond" };
    Object.keys(plain).forEach(function (name) { if (seen[name] !== undefined) set(plain[name], seen[name]); });
    var lengths = { "--wheel": "wheel", "--spacing": "spacing", "--growth": "growth", "--allow": "allow", "--step": "step" };
    Object.keys(lengths).forEach(function (name) { if (seen[name] !== undefined) set(lengths[name], shownAs(seen[name], u)); });
    if (seen["--pitch"] !== undefined) set("pitch", shownAs(seen["--pitch"], "mm"));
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
    var blank = seen["--which"] !== undefined ? seen["--which"] : operands.join(" ");
    blank = shownAs(blank, u);
    var f = /^(?:([0-9]+)-)?([0-9]+)\/([0-9]+)$/.exec(blank);
    $("frac").checked = !!f && u === "in";
    if (f) {
      set("whole", f[1] || "");
      set("num", f[2]);
      set("den", f[3]);
    }
    set("blank", blank);
  }

  // "Lengths in" switched: each length typed as a bare number becomes the
  // same length in the other unit, so that no number changes its meaning.
  function convert(to) {
    var factor = to === "mm" ? 25.4 : 1 / 25.4;
    function conv(text) {
      if (!decimal.test(text)) return text;
      return String(Number((Number(text) * factor).toPrecision(6)));
    }
    if ($("frac").checked && to === "mm") {
      set("blank", fractionValue());
      $("frac").checked = false;
    }
    LENGTHS.forEach(function (id) {
      if (id === "finish") {
        var pm = /^\+([^\/]+)\/-(.+)$/.exec(val(id));
        set(id, pm ? "+" + conv(pm[1]) + "/-" + conv(pm[2]) : conv(val(id).replace(/^±/, "")));
      } else {
        set(id, conv(val(id)));
      }
    });
    if (val("tolkind") === "len") set("tol", conv(val("tol")));
    explicitIn = false;
  }

  // The fraction fields as one decimal, "" when they hold none.
  function fractionValue() {
    var w = Number(val("whole") || 0), n = Number(val("num") || 0), d = Number(val("den") || 0);
    if (!val("whole") && !(n && d)) return "";
    return String(Number((w + (d ? n / d : 0)).toPrecision(10)));
  }

  // The fraction box ticked or cleared: the decimal becomes its nearest
  // 64th, or the fraction its decimal.
  function fractionChanged() {
    if (!$("frac").checked) {
      var d = fractionValue();
      if (d) set("blank", d);
      return;
    }
    var text = val("blank");
    set("whole", ""); set("num", ""); set("den", "");
    var f = /^(?:([0-9]+)-)?([0-9]+)\/([0-9]+)$/.exec(text);
    if (f) {
      set("whole", f[1] || ""); set("num", f[2]); set("den", f[3]);
      return;
    }
    if (!decimal.test(text)) return;
    var n = Math.round(Number(text) * 64), whole = Math.floor(n / 64), top = n % 64, bottom = 64;
    while (top && top % 2 === 0) { top /= 2; bottom /= 2; }
    if (whole) set("whole", String(whole));
    if (top) { set("num", String(top)); set("den", String(bottom)); }
  }

  // A pattern chosen: a diagonal wheel starts at the usual 30 degrees.
  function patternChanged() {
    if (checked("pattern") === "helix" && !val("helix")) set("helix", "30");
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
    var field = about ? document.querySelector('[data-option~="' + about + '"]') : null;
    if (field) group = field.getAttribute("data-group");
    else if (!about) group = byCode[error.code] || null;
    if (group === "blank" && !g.blank && g.fraction) group = "fraction";
    return group && g[group] ? group : null;
  }

  // The label a group's field goes by on the screen.
  function label(group) {
    var el = document.querySelector("[data-group=" + group + "]");
    var l = el && el.querySelector("legend, label");
    return l ? l.textContent.trim() : "";
  }

  // Sets what differs only: the form is applied on every key, and an
  // element written again is laid out again.
  function text(el, t) { if (el.textContent !== t) el.textContent = t; }
  function hide(el, h) { if (el.hidden !== h) el.hidden = h; }

  // Shows the groups question s uses, hides the rest, and names the units.
  function apply(s) {
    var g = shown(s);
    Array.prototype.forEach.call(document.querySelectorAll("[data-group]"), function (el) {
      hide(el, !g[el.getAttribute("data-group")]);
    });
    Array.prototype.forEach.call(document.querySelectorAll(".unit"), function (el) { text(el, s.units); });
    text($("tolkind").options[0], s.units);
    var step = s.units === "mm" ? "0.5 mm" : "1/64 in";
    if ($("step").placeholder !== step) $("step").placeholder = step;
    var swivel = document.querySelector('input[name="pattern"][value="swivel"]');
    swivel.disabled = s.question !== "turn";
    hide(swivel.parentNode, swivel.disabled);
    if (swivel.disabled && swivel.checked)
      document.querySelector('input[name="pattern"][value="straight"]').checked = true;
    var chart = document.querySelector('input[name="plan"][value="chart"]');
    chart.disabled = !has("--chart");
    hide(chart.parentNode, chart.disabled);
  }

  function unitsChanged() { convert(val("units")); }

  // The words of a vector that describe the wheel alone: its pitch and its
  // form, the pattern and the allowance; the rest of the question is not
  // the wheel's.
  var WHEEL = ["--tpi", "--dp", "--pitch", "--wheel", "--teeth", "--helix", "--swivel", "--diamond", "--allow"];
  function wheelOf(v) {
    var out = [];
    for (var i = 0; i < v.length; ++i) if (WHEEL.indexOf(v[i]) >= 0 && i + 1 < v.length) out.push(v[i], v[++i]);
    return out;
  }
  function withoutWheel(v) {
    var out = [];
    for (var i = 0; i < v.length; ++i) {
      if (WHEEL.indexOf(v[i]) >= 0) ++i;
      else out.push(v[i]);
    }
    return out;
  }

  return {
    text: text, hide: hide, read: read, vector: vector, fill: fill, named: named, apply: apply, label: label, shown: shown,
    unitsChanged: unitsChanged, fractionChanged: fractionChanged, patternChanged: patternChanged,
    wheelOf: wheelOf, withoutWheel: withoutWheel, has: has
  };
})();

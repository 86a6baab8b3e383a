// The form and the argument vector: the words a question's fields make, the
// fields a vector fills, which fields each question shows, and which field a
// refusal names. The vector, not the form, is what gets answered: a field
// whose text holds blanks gives several words, as the fragment of the URL
// does, so the page never answers a question the URL could not carry.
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
  function bare(text) { return /^[0-9.]+([eE][-+]?[0-9]+)?$/.test(text); }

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
    // A swivel holder sets a wheel that is in use; a wheel being identified is only measured.
    g.swivel = turn && s.pattern === "swivel";
    g.plan = turn;
    var blank = (turn && s.plan === "blank") || which || g.crests;
    g.frac = blank && s.units === "in";
    g.fraction = g.frac && s.frac;
    g.blank = blank && !g.fraction;
    g.min = g.max = turn && s.plan === "range";
    g.tol = (turn && s.plan === "blank") || which;
    g.growth = turn && s.plan === "blank";
    g.allow = g.wheel;
    return g;
  }

  // The blank as typed: a decimal, or whole-numerator/denominator.
  function blankText(s) {
    if (!s.frac || s.units !== "in") return val("blank");
    var w = val("whole"), n = val("num"), d = val("den");
    return (w ? w + "-" : "") + n + "/" + d;
  }

  // The argument vector for the question the fields hold: units, the
  // question, the pitch, the pattern, the limits, then the blank.
  function vector(s) {
    var g = shown(s), a = [];
    function opt(name, text) { if (text) a.push(name); a.push.apply(a, words(text)); }
    if (s.units === "mm") a.push("--mm");
    else if (explicitIn) a.push("--in");
    if (s.question === "which") opt("--which", blankText(s));
    if (s.question === "identify") a.push("--identify");
    if (g.tpi) opt("--tpi", val("tpi"));
    if (g.dp) opt("--dp", val("dp"));
    if (g.pitch) {
      var p = val("pitch");
      opt("--pitch", bare(p) ? p + "mm" : p);
    }
    if (g.wheel) {
      opt("--wheel", val("wheel"));
      opt("--teeth", val("teeth"));
    }
    if (g.crests) opt("--crests", val("crests"));
    if (g.spacing) {
      opt("--spacing", val("spacing"));
      opt("--over", val("over"));
    }
    if (g.helix) opt("--helix", val("helix"));
    if (g.swivel) opt("--swivel", val("swivel"));
    if (g.min) {
      var lo = val("min"), hi = val("max");
      if (lo || hi) opt("--range", lo + ":" + hi);
    }
    if (g.tol) {
      var t = val("tol");
      opt("--tol", s.tolkind === "pct" && bare(t) ? t + "%" : t);
    }
    if (g.growth) opt("--growth", val("growth"));
    if (g.allow) opt("--allow", val("allow"));
    if (s.question !== "which" && (g.blank || g.fraction)) a.push.apply(a, words(blankText(s)));
    return a;
  }

  // Fills the fields from an argument vector, as far as they can hold it.
  function fill(v) {
    var operands = [], seen = {};
    explicitIn = false;
    var options = knurl.options();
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
    if (operands.length === 3 && !seen["--wheel"] && !seen["--teeth"]) {
      seen["--wheel"] = operands[0];
      seen["--teeth"] = operands[1];
      operands = [operands[2]];
    }
    set("units", seen["--mm"] ? "mm" : "in");
    explicitIn = !!seen["--in"] && !seen["--mm"];
    check("question", seen["--identify"] ? "identify" : seen["--which"] !== undefined ? "which" : "turn");
    var form = seen["--tpi"] !== undefined ? "tpi" : seen["--dp"] !== undefined ? "dp"
             : seen["--pitch"] !== undefined ? "pitch" : seen["--wheel"] !== undefined || seen["--teeth"] !== undefined ? "wheel"
             : seen["--which"] !== undefined ? "any" : val("form");
    set("form", form);
    check("how", seen["--crests"] !== undefined ? "crests" : seen["--spacing"] !== undefined ? "spacing" : "wheel");
    check("pattern", seen["--swivel"] !== undefined ? "swivel" : seen["--helix"] !== undefined ? "helix" : "straight");
    check("plan", seen["--range"] !== undefined ? "range" : "blank");
    var plain = { "--tpi": "tpi", "--dp": "dp", "--wheel": "wheel", "--teeth": "teeth", "--crests": "crests",
                  "--spacing": "spacing", "--over": "over", "--helix": "helix", "--swivel": "swivel",
                  "--growth": "growth", "--allow": "allow" };
    Object.keys(plain).forEach(function (name) { if (seen[name] !== undefined) set(plain[name], seen[name]); });
    if (seen["--pitch"] !== undefined) set("pitch", seen["--pitch"].replace(/^([0-9.]+([eE][-+]?[0-9]+)?)mm$/, "$1"));
    if (seen["--range"] !== undefined) {
      var colon = seen["--range"].indexOf(":");
      set("min", colon < 0 ? seen["--range"] : seen["--range"].slice(0, colon));
      set("max", colon < 0 ? "" : seen["--range"].slice(colon + 1));
    }
    if (seen["--tol"] !== undefined) {
      var pct = /^([0-9.]+)%$/.exec(seen["--tol"]);
      set("tolkind", pct ? "pct" : "len");
      set("tol", pct ? pct[1] : seen["--tol"]);
    }
    var blank = seen["--which"] !== undefined ? seen["--which"] : operands.join(" ");
    var f = /^(?:([0-9]+)-)?([0-9]+)\/([0-9]+)$/.exec(blank);
    $("frac").checked = !!f && !seen["--mm"];
    if (f) {
      set("whole", f[1] || "");
      set("num", f[2]);
      set("den", f[3]);
    }
    set("blank", blank);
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

  // Shows the groups question s uses, hides the rest, and names the units.
  function apply(s) {
    var g = shown(s);
    Array.prototype.forEach.call(document.querySelectorAll("[data-group]"), function (el) {
      el.hidden = !g[el.getAttribute("data-group")];
    });
    Array.prototype.forEach.call(document.querySelectorAll(".unit"), function (el) {
      el.textContent = s.units;
    });
    $("tolkind").options[0].textContent = s.units;
    // The wheel's own diameter and teeth are for the first question; any
    // catalogue wheel only for the second.
    Array.prototype.forEach.call($("form").options, function (o) {
      o.disabled = o.hidden = o.value === "any";
    });
    if ($("form").selectedOptions[0].disabled) $("form").value = "tpi";
    var swivel = document.querySelector('input[name="pattern"][value="swivel"]');
    swivel.disabled = swivel.parentNode.hidden = s.question !== "turn";
    if (swivel.disabled && swivel.checked)
      document.querySelector('input[name="pattern"][value="straight"]').checked = true;
  }

  function unitsChanged() { explicitIn = false; }

  return { read: read, vector: vector, fill: fill, named: named, apply: apply, unitsChanged: unitsChanged };
})();

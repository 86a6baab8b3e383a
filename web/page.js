// The page: the question lives in the URL's fragment, the argument vector
// split at blanks and URL-decoded. Opening or changing the fragment answers
// it as given; typing in the form answers the form's vector and writes it to
// the fragment, so that a setup can be bookmarked or sent.
(function () {
  "use strict";
  function $(id) { return document.getElementById(id); }

  function wordsOf(fragment) {
    return fragment.split(/(?:\s|%20)+/i).filter(Boolean).map(function (w) {
      try { return decodeURIComponent(w); } catch (e) { return w; }
    });
  }
  function fragmentOf(words) {
    return words.map(function (w) {
      return encodeURIComponent(w).replace(/%2F/gi, "/").replace(/%3A/gi, ":").replace(/%2C/gi, ",");
    }).join("%20");
  }

  // Answers words and shows the answer, its picture, and a refusal's line
  // under the answer and beside the field it is about.
  function show(words) {
    var r = knurl.ask(words);
    var answer = $("answer");
    answer.textContent = r.out;
    answer.setAttribute("data-status", String(r.status));
    r.words = words;
    knurl.last = r;
    knurl.picture.draw($("picture"), r.json);
    Array.prototype.forEach.call(document.querySelectorAll("form .why"), function (p) {
      p.hidden = true;
      p.textContent = "";
    });
    Array.prototype.forEach.call(document.querySelectorAll("[aria-invalid]"), function (f) {
      f.removeAttribute("aria-invalid");
    });
    var error = r.json && r.json.error;
    var line = error ? error.message : "";
    var group = error ? knurl.form.named(error, knurl.form.read()) : null;
    $("refusal").textContent = line;
    $("refusal").hidden = !line;
    if (group) {
      var field = document.querySelector("[data-group=" + group + "]");
      field.querySelector(".why").textContent = line;
      field.querySelector(".why").hidden = false;
      Array.prototype.forEach.call(field.querySelectorAll("input, select"), function (f) {
        f.setAttribute("aria-invalid", "true");
      });
    }
    if (knurl.firstAnswer === undefined) knurl.firstAnswer = performance.now();
  }
  knurl.show = show;

  // The form changed: answer its vector and keep the fragment in step.
  function changed(e) {
    if (e && e.target && e.target.id === "units") knurl.form.unitsChanged();
    knurl.form.apply(knurl.form.read());
    var words = knurl.form.vector(knurl.form.read());
    show(words);
    history.replaceState(null, "", "#" + fragmentOf(words));
  }

  // The fragment changed (or the page opened with one): answer it as given.
  function opened() {
    var words = wordsOf(location.hash.slice(1));
    if (!words.length) return changed();
    knurl.form.fill(words);
    knurl.form.apply(knurl.form.read());
    show(words);
  }

  knurl.started = function () {
    var form = $("ask");
    form.addEventListener("input", changed);
    form.addEventListener("change", changed);
    form.addEventListener("submit", function (e) { e.preventDefault(); });
    window.addEventListener("hashchange", opened);
    opened();
    document.body.setAttribute("data-ready", "");
  };
})();

// My wheels: wheels saved under a name in this browser's storage, one tap
// each to put back in the form; renamed, deleted, and passed on as a link
// (#wheels=...) that adds them to another browser's list when opened.
// Nothing here leaves the browser but the link the user copies.
knurl.mine = (function () {
  "use strict";
  var KEY = "knurl.wheels";
  function $(id) { return document.getElementById(id); }

  function load() {
    try {
      var list = JSON.parse(localStorage.getItem(KEY) || "[]");
      return Array.isArray(list) ? list.filter(ok) : [];
    } catch (e) {
      return [];
    }
  }
  function ok(w) {
    return w && typeof w.name === "string" && Array.isArray(w.words) &&
           w.words.every(function (x) { return typeof x === "string"; });
  }
  function keep(list) {
    try { localStorage.setItem(KEY, JSON.stringify(list)); } catch (e) { say("This browser would not keep the wheels."); }
  }
  function say(text) { $("mine-said").textContent = text; }

  // The wheel in the form, as the words of its options.
  function current() {
    var r = knurl.last, v = r && r.json && r.json.argv && r.status === 0 ? r.json.argv : knurl.form.vector(knurl.form.read()).words;
    return knurl.form.wheelOf(v);
  }

  // The form's question with the wheel w in place of its own.
  function use(w) {
    var v = knurl.form.vector(knurl.form.read()).words;
    var rest = knurl.form.withoutWheel(v).filter(function (x) { return x !== "--identify"; });
    var at = rest.indexOf("--which");
    if (at >= 0) rest.splice(at, 1);
    location.hash = knurl.fragmentOf(w.words.concat(rest));
    say("Using " + w.name + ".");
  }

  function button(text, label, f) {
    var b = document.createElement("button");
    b.type = "button";
    b.textContent = text;
    if (label) b.setAttribute("aria-label", label);
    b.addEventListener("click", f);
    return b;
  }

  function draw() {
    var list = load(), ul = $("mine-list");
    while (ul.firstChild) ul.removeChild(ul.firstChild);
    list.forEach(function (w, i) {
      var li = document.createElement("li");
      li.appendChild(button(w.name, null, function () { use(w); })).className = "use";
      li.appendChild(button("Rename", "Rename " + w.name, function () { rename(li, i); }));
      li.appendChild(button("Delete", "Delete " + w.name, function () {
        var all = load();
        all.splice(i, 1);
        keep(all);
        draw();
        say("Deleted " + w.name + ".");
      }));
      ul.appendChild(li);
    });
    $("mine-export").disabled = !list.length;
  }

  function rename(li, i) {
    var list = load();
    while (li.firstChild) li.removeChild(li.firstChild);
    var input = document.createElement("input");
    input.value = list[i].name;
    input.setAttribute("aria-label", "New name for " + list[i].name);
    input.autocomplete = "off";
    function done() {
      var all = load(), name = input.value.trim();
      if (name && all[i]) {
        all[i].name = name;
        keep(all);
        say("Renamed to " + name + ".");
      }
      draw();
    }
    input.addEventListener("keydown", function (e) { if (e.key === "Enter") done(); });
    li.appendChild(input);
    li.appendChild(button("Done", null, done));
    input.focus();
  }

  function save() {
    var words = current();
    if (!words.length) return say("The form holds no wheel to save: choose a pitch first.");
    var name = $("mine-name").value.trim() || words.join(" ");
    var list = load().filter(function (w) { return w.name !== name; });
    list.push({ name: name, words: words });
    keep(list);
    $("mine-name").value = "";
    draw();
    say("Saved " + name + ".");
  }

  // The link that carries the list: the page's address with the wheels in
  // the fragment, which a browser never sends to a server.
  function link() {
    var base = location.href.replace(/#.*$/, "");
    return base + "#wheels=" + encodeURIComponent(JSON.stringify(load().map(function (w) { return [w.name, w.words]; })));
  }

  // Adds the wheels of a link's fragment text to the list, a wheel of the
  // same name replaced.
  function take(text) {
    var got;
    try { got = JSON.parse(decodeURIComponent(text)); } catch (e) { got = null; }
    var wheels = Array.isArray(got) ? got.map(function (p) { return Array.isArray(p) ? { name: p[0], words: p[1] } : null; }).filter(ok) : [];
    if (!wheels.length) { draw(); return say("The link held no wheels this page can read."); }
    var names = wheels.map(function (w) { return w.name; });
    keep(load().filter(function (w) { return names.indexOf(w.name) < 0; }).concat(wheels));
    draw();
    say("Added " + wheels.length + (wheels.length === 1 ? " wheel" : " wheels") + " from the link.");
  }

  function start() {
    $("mine-save").addEventListener("click", save);
    $("mine-name").addEventListener("keydown", function (e) { if (e.key === "Enter") save(); });
    $("mine-export").addEventListener("click", function () {
      var l = link();
      knurl.copy(l, function (done) { say(done ? "Link to my wheels copied." : "Copy this link: " + l); });
    });
    draw();
  }

  return { start: start, take: take, link: link, load: load };
})();

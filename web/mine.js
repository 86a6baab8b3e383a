// My wheels: wheels saved under a name in this browser's storage, one tap
// each to put back in the form; renamed, deleted, passed on as a link
// (#wheels=...) and kept in a file. Each wheel has an id, and every change
// reads the list afresh and goes by id, so that two tabs (or the app and a
// tab) never delete or rename the wrong one; the list follows changes made
// in another tab. Nothing is replaced without asking: wheels from a link or
// a file are added beside the user's own. Nothing here leaves the browser
// but the link or the file the user takes.
knurl.mine = (function () {
  "use strict";
  var KEY = "knurl.wheels";
  // A file of wheels: { "knurl-wheels": FORMAT, "wheels": [{ "name", "words" }] }.
  var FORMAT = 1;
  function $(id) { return document.getElementById(id); }

  // A new wheel's id: random, never shown.
  function newId() {
    if (window.crypto && crypto.randomUUID) return crypto.randomUUID();
    return Math.random().toString(36).slice(2) + Date.now().toString(36);
  }
  function ok(w) {
    return w && typeof w.name === "string" && w.name.trim() !== "" && Array.isArray(w.words) &&
           w.words.every(function (x) { return typeof x === "string"; });
  }
  // The list as stored; a wheel kept before wheels had ids gets one, kept at once.
  function load() {
    var list;
    try {
      list = JSON.parse(localStorage.getItem(KEY) || "[]");
    } catch (e) {
      list = [];
    }
    list = Array.isArray(list) ? list.filter(ok) : [];
    var fresh = list.filter(function (w) { return typeof w.id !== "string"; });
    fresh.forEach(function (w) { w.id = newId(); });
    if (fresh.length) keep(list);
    return list;
  }
  function keep(list) {
    try { localStorage.setItem(KEY, JSON.stringify(list)); } catch (e) { say("This browser would not keep the wheels."); }
  }
  // Changes the stored list by f(list), read afresh: what another tab did meanwhile stays.
  function change(f) {
    var list = load();
    var said = f(list);
    keep(list);
    draw();
    return said;
  }
  function byId(list, id) {
    for (var i = 0; i < list.length; ++i) if (list[i].id === id) return i;
    return -1;
  }
  function same(a, b) { return a.name === b.name && a.words.join("\u0000") === b.words.join("\u0000"); }

  // What the list says to the user, with buttons for a choice where one is asked.
  function say(text, choices) {
    var p = $("mine-said");
    p.textContent = text;
    (choices || []).forEach(function (c) { p.appendChild(button(c[0], null, function () { c[1](); })); });
  }

  // The wheel in the form, as the words of its options.
  function current() {
    var r = knurl.last, v = r && r.json && r.json.argv && r.status === 0 ? r.json.argv : knurl.form.vector(knurl.form.read()).words;
    return knurl.form.wheelOf(v);
  }

  // The form's question with the wheel w in place of its own. The URL is
  // replaced, as an edit replaces it, so that Back leaves the page the same
  // way after either.
  function use(w) {
    var v = knurl.form.vector(knurl.form.read()).words;
    var rest = knurl.form.asBlank(knurl.form.withoutWheel(v));
    history.replaceState(null, "", "#" + knurl.fragmentOf(w.words.concat(rest)));
    knurl.open();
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

  // The rows on the screen, by id: a row whose wheel is unchanged is kept
  // as it is when the list is drawn again, and a row being renamed is kept
  // whatever changed, so that a change made in another window takes away
  // neither the name being typed nor the focus.
  var rows = {}, editing = null;
  function row(w) {
    var li = document.createElement("li");
    li.setAttribute("data-id", w.id);
    li.appendChild(button(w.name, null, function () { use(w); })).className = "use";
    li.appendChild(button("Rename", "Rename " + w.name, function () { rename(li, w.id); }));
    li.appendChild(button("Delete", "Delete " + w.name, function () { remove(w); }));
    return { li: li, name: w.name, words: w.words.join("\u0000") };
  }

  function draw() {
    var list = load(), ul = $("mine-list"), pick = $("mine-pick");
    var focused = document.activeElement, at = focused && focused.selectionStart !== undefined
      ? [focused.selectionStart, focused.selectionEnd] : null;
    if (editing && byId(list, editing) < 0) {
      editing = null;
      say("The wheel being renamed was deleted in another window.");
    }
    var now = {};
    list.forEach(function (w, i) {
      var r = rows[w.id];
      if (!r || (w.id !== editing && (r.name !== w.name || r.words !== w.words.join("\u0000")))) r = row(w);
      now[w.id] = r;
      if (ul.children[i] !== r.li) ul.insertBefore(r.li, ul.children[i] || null);
    });
    while (ul.children.length > list.length) ul.removeChild(ul.lastChild);
    rows = now;
    // Moving a row blurs what it holds: focus goes back where it was.
    if (focused && focused !== document.activeElement && document.contains(focused)) {
      focused.focus();
      if (at) try { focused.setSelectionRange(at[0], at[1]); } catch (e) { /* not a text field */ }
    }
    // The same wheels as a pick list beside the blank, for the hand that types the blank first.
    var picked = pick.value;
    while (pick.options.length > 1) pick.remove(1);
    list.forEach(function (w) {
      var o = document.createElement("option");
      o.value = w.id;
      o.textContent = w.name;
      pick.appendChild(o);
    });
    pick.value = byId(list, picked) >= 0 ? picked : "";
    knurl.form.hide(pick.parentNode, !list.length);
    $("mine-export").disabled = $("mine-file-save").disabled = !list.length;
  }

  // Deletes wheel w, with an Undo that puts it back, its id and its place
  // (after the wheel it followed), for a while; whatever other windows did meanwhile stays.
  var UNDO = 15000, undoTimer = 0;
  function remove(w) {
    var after = null;
    var gone = change(function (all) {
      var i = byId(all, w.id);
      if (i < 0) return null;
      after = i ? all[i - 1].id : null;
      return { wheel: all.splice(i, 1)[0], at: i };
    });
    if (!gone) return say(w.name + " was deleted already, in another window.");
    say("Deleted " + gone.wheel.name + ".", [["Undo", function () {
      clearTimeout(undoTimer);
      var back = change(function (all) {
        if (byId(all, gone.wheel.id) >= 0) return false;
        var j = after === null ? 0 : byId(all, after) + 1;
        all.splice(j > 0 || after === null ? j : Math.min(gone.at, all.length), 0, gone.wheel);
        return true;
      });
      say(back ? "Brought back " + gone.wheel.name + "." : gone.wheel.name + " is in the list already.");
    }]]);
    var told = $("mine-said").firstChild;
    clearTimeout(undoTimer);
    undoTimer = setTimeout(function () {
      if ($("mine-said").firstChild === told) say("Deleted " + gone.wheel.name + ".");
    }, UNDO);
  }

  // The words a wheel is saved with, to tell two of one name apart.
  function told(w) { return w.name + " (" + w.words.join(" ") + ")"; }

  function rename(li, id) {
    var list = load(), i = byId(list, id);
    if (i < 0) return draw();
    var was = list[i].name;
    editing = id;
    while (li.firstChild) li.removeChild(li.firstChild);
    var input = document.createElement("input");
    input.value = was;
    input.setAttribute("aria-label", "New name for " + was);
    input.autocomplete = "off";
    function finish(name) {
      editing = null;
      var said = change(function (all) {
        var at = byId(all, id);
        if (at < 0) return "That wheel was deleted in another window.";
        all[at].name = name;
        return "Renamed to " + name + ".";
      });
      delete rows[id];
      draw();
      say(said);
    }
    function done() {
      var name = input.value.trim();
      if (!name || name === was) {
        editing = null;
        delete rows[id];
        return draw();
      }
      // A name in use asks first, as saving does.
      var others = load().filter(function (w) { return w.name === name && w.id !== id; });
      if (!others.length) return finish(name);
      say("A wheel named " + name + " is in your list already: " + others.map(told).join(", ") + ".",
          [["Rename anyway", function () { finish(name); }],
           ["Choose another name", function () { say(""); input.focus(); }]]);
    }
    input.addEventListener("keydown", function (e) { if (e.key === "Enter") done(); });
    li.appendChild(input);
    li.appendChild(button("Done", null, done));
    input.focus();
  }

  // Saves the form's wheel; a name in use asks first: replace that wheel
  // (which one, where several have the name), keep both, or neither.
  function save() {
    var words = current();
    if (!words.length) return say("The form holds no wheel to save: choose a pitch first.");
    var name = $("mine-name").value.trim() || words.join(" ");
    var wheel = { id: newId(), name: name, words: words };
    function add() {
      change(function (all) { all.push(wheel); });
      $("mine-name").value = "";
      say("Saved " + name + ".");
    }
    // The one wheel asked about, by id, takes the form's words in its place.
    function replace(old) {
      var done = change(function (all) {
        var i = byId(all, old.id);
        if (i < 0) return false;
        all[i] = { id: old.id, name: name, words: words };
        return true;
      });
      if (!done) return say(told(old) + " was deleted in another window: nothing replaced.", [["Save it as new", add]]);
      $("mine-name").value = "";
      say("Replaced " + told(old) + " with " + words.join(" ") + ".");
    }
    var same = load().filter(function (w) { return w.name === name; });
    if (!same.length) return add();
    var choices = same.length === 1 ? [["Replace it", function () { replace(same[0]); }]]
      : same.map(function (w) { return ["Replace " + w.words.join(" "), function () { replace(w); }]; });
    say(same.length === 1 ? "A wheel named " + told(same[0]) + " is in your list already."
                          : same.length + " wheels named " + name + " are in your list already: which one to replace?",
        choices.concat([["Keep both", add], ["Cancel", function () { say("Nothing saved."); }]]));
  }

  // The link that carries the list: the page's address with the wheels in
  // the fragment, which a browser never sends to a server.
  function link() {
    var base = location.href.replace(/#.*$/, "");
    return base + "#wheels=" + encodeURIComponent(JSON.stringify(load().map(function (w) { return [w.name, w.words]; })));
  }

  // Adds wheels from a link or a file beside the user's own (a wheel the
  // list holds already, name and words alike, is not added twice); where a
  // name is in use, offers to replace the user's wheels of that name.
  function add(wheels, from) {
    if (!wheels.length) { draw(); return say("The " + from + " held no wheels this page can read."); }
    var mine = load();
    var added = wheels.filter(function (w) { return !mine.some(function (m) { return same(m, w); }); })
                      .map(function (w) { return { id: newId(), name: w.name, words: w.words }; });
    var clash = added.filter(function (w) { return mine.some(function (m) { return m.name === w.name; }); });
    change(function (all) { all.push.apply(all, added); });
    if (!added.length) return say("The " + from + "'s wheels are in the list already.");
    var names = added.map(function (w) { return w.name; }).join(", ");
    if (!clash.length) return say("Added from the " + from + ": " + names + ".");
    var theirs = clash.map(function (w) { return w.id; });
    say("Added from the " + from + ", beside yours: " + names + ". Some have the name of one of yours.",
        [["Replace mine of those names", function () {
          var gone = clash.map(function (w) { return w.name; });
          change(function (all) {
            for (var i = all.length - 1; i >= 0; --i) if (gone.indexOf(all[i].name) >= 0 && theirs.indexOf(all[i].id) < 0) all.splice(i, 1);
          });
          say("Replaced yours with the " + from + "'s: " + gone.join(", ") + ".");
        }], ["Keep both", function () { say("Kept both."); }]]);
  }

  // The wheels of a link's fragment text.
  function take(text) {
    var got;
    try { got = JSON.parse(decodeURIComponent(text)); } catch (e) { got = null; }
    add(Array.isArray(got) ? got.map(function (p) { return Array.isArray(p) ? { name: p[0], words: p[1] } : null; }).filter(ok) : [], "link");
  }

  // The list as a file, and a file's wheels added.
  function fileText() {
    return JSON.stringify({ "knurl-wheels": FORMAT, wheels: load().map(function (w) { return { name: w.name, words: w.words }; }) }, null, 1) + "\n";
  }
  function saveFile() {
    var a = document.createElement("a");
    a.href = URL.createObjectURL(new Blob([fileText()], { type: "application/json" }));
    a.download = "knurl-wheels.json";
    document.body.appendChild(a);
    a.click();
    document.body.removeChild(a);
    setTimeout(function () { URL.revokeObjectURL(a.href); }, 0);
    say("My wheels saved as knurl-wheels.json.");
  }
  function fromFile(text) {
    var got;
    try { got = JSON.parse(text); } catch (e) { got = null; }
    if (!got || got["knurl-wheels"] !== FORMAT || !Array.isArray(got.wheels))
      return say("That file is no file of knurl wheels this page can read.");
    add(got.wheels.filter(ok), "file");
  }
  function openFile(e) {
    var f = e.target.files && e.target.files[0];
    if (!f) return;
    var r = new FileReader();
    r.onload = function () { fromFile(r.result); e.target.value = ""; };
    r.readAsText(f);
  }

  function start() {
    $("mine-save").addEventListener("click", save);
    $("mine-name").addEventListener("keydown", function (e) { if (e.key === "Enter") save(); });
    $("mine-export").addEventListener("click", function () {
      var l = link();
      knurl.copy(l, function (done) { say(done ? "Link to my wheels copied." : "Copy this link: " + l); });
    });
    $("mine-file-save").addEventListener("click", saveFile);
    $("mine-file").addEventListener("change", openFile);
    $("mine-pick").addEventListener("change", function (e) {
      var list = load(), i = byId(list, e.target.value);
      if (i >= 0) use(list[i]);
    });
    // Another tab changed the list: show it as it is now.
    window.addEventListener("storage", function (e) { if (e.key === KEY || e.key === null) draw(); });
    draw();
  }

  return { start: start, take: take, link: link, load: load, fromFile: fromFile, fileText: fileText };
})();

// The planner in a worker: the page posts { id, words } as the user types,
// and the worker answers the newest question only, in two messages: the
// text first, which is all the screen needs to draw a long answer at once,
// then what the page takes from the JSON. A question overtaken by a newer
// one while it waits is dropped, and so is its JSON once the text is sent.
knurl.started = function () { postMessage({ ready: true }); };
(function () {
  "use strict";
  var latest = null, busy = false;
  // Lines past this count stay in the worker: the page needs a long
  // answer's rows as text, and of its JSON only the summary.
  var most = 1000;
  function next() {
    busy = false;
    if (latest) work();
  }
  function work() {
    var q = latest;
    latest = null;
    busy = true;
    var r = knurl.run(q.words);
    postMessage({ id: q.id, stage: "text", out: r.out, err: r.err, status: r.status });
    setTimeout(function () {
      if (latest) return next();
      var a = knurl.ask(q.words);
      var rows = knurl.rows(a.json);
      if (a.json && a.json.lines && a.json.lines.length > most) {
        var kept = a.json.lines.filter(function (l) { return l.key !== "diameter"; });
        a.json.lines = kept.length > most ? kept.slice(0, most) : kept;
        a.json.cut = true;
      }
      postMessage({ id: q.id, stage: "json", json: a.json, rows: rows });
      next();
    }, 0);
  }
  onmessage = function (e) {
    latest = e.data;
    if (!busy) setTimeout(function () { if (!busy && latest) work(); }, 0);
  };
})();

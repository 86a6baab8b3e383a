// The planner in the page: knurl.run(words) answers the argument vector
// words (without the program's name) with the same plan() as the command
// line, and returns every byte it wrote; knurl.ask(words) answers it as
// JSON. The runtime's script, later in the page, picks up Module and calls
// knurl.started once the wasm is ready. The same script, with the runtime,
// also runs in a worker that answers while the user types (worker.js).
var knurl = { started: function () {} };
var Module = (function () {
  "use strict";
  // The bytes of the question being answered, in the order written.
  var out = [];
  var err = [];
  var utf8 = new TextEncoder();
  var text = new TextDecoder();

  // Each argument as a C string in the module's memory, argv after them.
  function vector(words) {
    var all = ["knurl"].concat(words);
    var argv = Module._malloc(4 * (all.length + 1));
    var taken = [argv];
    all.forEach(function (word, i) {
      var bytes = utf8.encode(word);
      var at = Module._malloc(bytes.length + 1);
      Module.HEAPU8.set(bytes, at);
      Module.HEAPU8[at + bytes.length] = 0;
      Module.HEAPU32[(argv >> 2) + i] = at;
      taken.push(at);
    });
    Module.HEAPU32[(argv >> 2) + all.length] = 0;
    return { argc: all.length, argv: argv, taken: taken };
  }

  // { out, err, status }: standard output and standard error as text, and
  // the exit status, 0 or 2.
  knurl.run = function (words) {
    var v = vector(words);
    out = [];
    err = [];
    var status;
    var bytes = new Uint8Array(0);
    try {
      status = Module._answer(v.argc, v.argv);
      // The answer's standard output, taken in one piece (see answer.cpp).
      var n = Module._malloc(4);
      var at = Module._answer_text(n);
      bytes = Module.HEAPU8.slice(at, at + Module.HEAPU32[n >> 2]);
      Module._free(at);
      Module._free(n);
    } finally {
      v.taken.forEach(function (at) { Module._free(at); });
    }
    return {
      out: text.decode(new Uint8Array(out)) + text.decode(bytes),
      err: text.decode(new Uint8Array(err)),
      status: status
    };
  };

  // The same question answered as JSON: { json, out, err, status }, where
  // out is the text the command line prints, the lines' own texts joined.
  knurl.ask = function (words) {
    var r = knurl.run(["--json"].concat(words));
    var j = null;
    try { j = JSON.parse(r.out); } catch (e) { j = null; }
    var out = j && j.lines ? j.lines.map(function (l) { return l.text + "\n"; }).join("") : j ? "" : r.out;
    return { json: j, out: out, err: r.err, status: r.status };
  };

  // The rows of a long answer (a range's diameters), counted, with the
  // first and the last: what a summary of it says.
  knurl.rows = function (json) {
    var rows = json && json.lines ? json.lines.filter(function (l) { return l.key === "diameter"; }) : [];
    return { count: rows.length, first: rows[0] || null, last: rows[rows.length - 1] || null };
  };

  // The options as the planner lists them, each by its name.
  // The list's own words (how a decimal comma read as the point is said)
  // stay beside it, as knurl.listed.
  knurl.options = function () {
    var list = {}, all = JSON.parse(knurl.run(["--list-options"]).out);
    all.options.forEach(function (o) { list[o.name] = o; });
    knurl.listed = all;
    return list;
  };

  // Whether words ask a question that may run long: one with an option of
  // the planner's kind "range" (a range or a chart of sizes).
  var ranges = null;
  knurl.long = function (words) {
    if (!ranges) {
      var o = knurl.options();
      ranges = Object.keys(o).filter(function (n) { return o[n].kind === "range"; });
    }
    return words.some(function (w) { return ranges.some(function (n) { return w === n || w.indexOf(n + "=") === 0; }); });
  };

  var module = {
    // Called with each byte as the planner writes it.
    stdout: function (byte) { out.push(byte); },
    stderr: function (byte) { err.push(byte); },
    onRuntimeInitialized: function () { knurl.started(); }
  };
  // The installed app's wasm is a file of its own (its page names it on its
  // root element): the page compiles it while it streams in, and hands the
  // compiled module to its worker, which compiles nothing.
  var file = typeof document !== "undefined" ? document.documentElement.getAttribute("data-wasm") : self.knurlWasm;
  if (file) module.instantiateWasm = function (imports, receive) {
    var compiled = typeof document === "undefined" ? new Promise(function (done) { knurl.takeWasm = done; })
                 : self.knurlCompiled || WebAssembly.compileStreaming(fetch(file));
    compiled.then(function (m) { knurl.wasm = m; return WebAssembly.instantiate(m, imports); })
            .then(function (instance) { receive(instance); });
    return {};
  };
  return module;
})();

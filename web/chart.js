// The chart: the planner's --chart answer as a table to print and pin up by
// the lathe, one row a blank size, under a heading that names the wheel and
// the tolerance it was worked for.
knurl.chart = (function () {
  "use strict";
  var said = knurl.said;
  function spaced(text) { return text.replace(/([0-9])(in|mm)\b/g, "$1 $2"); }

  // The wheel and the tolerance of a canonical vector, in words: each
  // option as its row says a chart's heading names it, in the planner's
  // order; where the planner chose a value itself (a tolerance by default,
  // DIN 82's growth), the value its line shows.
  function describe(json) {
    var a = json.argv || [], told = [], given = {};
    for (var i = 0; i + 1 < a.length; ++i) if (a[i].slice(0, 2) === "--") given[a[i]] = a[i + 1];
    function chosen(name) {
      var l = (json.lines || []).filter(function (x) { return x[name] && x[name].unit && x[name].text; })[0];
      return l ? said.text(l[name]).replace(/^(?:\+\/-|\u00b1)/, "") : undefined;
    }
    knurl.form.options().forEach(function (o) {
      var f = o.form, v = given[o.name];
      if (!f.told) return;
      if (o.kind === "tolerance") v = chosen("tolerance") || (v && spaced(v));
      else if (v === undefined && o.kind === "length") v = chosen(f.field);
      else if (v !== undefined) v = spaced(v);
      // An angle of nothing is no pattern.
      if (v === undefined || v === "" || (o.kind === "angle" && !Number(v))) return;
      if (o.kind === "finish" && v[0] !== "+") v = "\u00b1" + v;
      var parts = o.kind === "range" ? v.split(":") : [v], k = 0;
      told.push(f.told.replace(/%/g, function () { return parts[k++] || ""; }));
    });
    return told.join(", ");
  }

  // Fills box from a chart answer; hides it for any other answer.
  function draw(box, json) {
    // Each row, and the line after it that says where a grown row finishes.
    var rows = [], lines = json && json.question === "chart" && json.lines ? json.lines : [];
    lines.forEach(function (l, i) {
      if (l.key !== "chart_row") return;
      var next = lines[i + 1];
      rows.push({ row: l, finish: next && next.key === "chart_finish" ? next : null });
    });
    box.hidden = !rows.length;
    var body = box.querySelector("tbody");
    while (body.firstChild) body.removeChild(body.firstChild);
    if (box.hidden) return;
    // The planner's heading names the wheel, its pattern, the band and any
    // growth; the sizes charted follow, first to last. Without a heading,
    // the vector in the option rows' words.
    var head = said.line(json, "chart"), more = said.line(json, "chart_growth");
    var title = head ? [head.text].concat(more ? [more.text.trim()] : []).join(", ") + ", sizes " +
                       said.text(rows[0].row.size) + " to " + said.text(rows[rows.length - 1].row.size)
                     : "Chart for " + describe(json);
    box.querySelector("h2").textContent = title;
    // On paper the heading is the table's first head row, so that every page names the question.
    box.querySelector("#chart-head").textContent = title;
    // A millimetre chart has no fractions of an inch: no column for them.
    var fractions = rows.some(function (r) { return !!r.row.fraction; });
    box.classList.toggle("no-fraction", !fractions);
    // Only a chart of finished sizes says where each finishes.
    box.classList.toggle("no-finish", !rows.some(function (r) { return !!r.finish; }));
    // The unit once, in the head, so that the rows fit a phone's width.
    var head = box.querySelectorAll("thead tr.cols th"), unit = rows[0].row.size.unit;
    head[0].textContent = "Blank, " + unit;
    head[3].textContent = "Diameter, " + unit; // a row under one crest has no diameter
    head[5].textContent = "Band \u00b1, " + unit;
    head[6].textContent = "Take off, " + unit;
    head[7].textContent = "Finishes at, " + unit;
    var all = document.createDocumentFragment();
    rows.forEach(function (pair) {
      var r = pair.row, f = pair.finish, tr = document.createElement("tr");
      tr.className = r.verdict === "as_it_is" ? "as-it-is" : "turn";
      [said.bare(r.size), said.text(r.fraction), r.verdict_text,
       said.bare(r.diameter), said.count(r.crests), said.bare(r.tolerance),
       // A blank above its size comes off the stock its finishing line names.
       r.take_off ? said.bare(r.take_off) : f && f.take_off ? said.bare(f.take_off) + " (" + said.text(f.fraction || f.size) + ")" : "none",
       f ? said.bare(f.finished) + ", " + f.verdict_text : ""].forEach(function (text, i) {
        var td = document.createElement(i ? "td" : "th");
        if (!i) td.scope = "row";
        if (i === 7 && f && f.verdict === "outside") td.className = "outside";
        td.textContent = text;
        tr.appendChild(td);
      });
      all.appendChild(tr);
    });
    body.appendChild(all);
  }

  return { draw: draw, describe: describe };
})();

// The chart: the planner's --chart answer as a table to print and pin up by
// the lathe, one row a blank size, under a heading that names the wheel and
// the tolerance it was worked for.
knurl.chart = (function () {
  "use strict";
  var said = knurl.said;
  function spaced(text) { return text.replace(/([0-9])(in|mm)\b/g, "$1 $2"); }

  // The chart's heading as the planner words it, its lines run together, and
  // the sizes charted as given; a planner without one, the vector in words.
  function title(json) {
    var head = said.line(json, "chart"), more = said.line(json, "chart_growth");
    if (!head) return "Chart for " + describe(json);
    var a = json.argv || [], o = {}, told = [head.text];
    for (var i = 0; i + 1 < a.length; ++i) if (a[i].slice(0, 2) === "--") o[a[i]] = a[i + 1];
    if (more) told.push(more.text.trim());
    if (o["--allow"]) told.push("allowance " + spaced(o["--allow"]));
    if (o["--chart"]) told.push("sizes " + spaced(o["--chart"]).replace(":", " to "));
    if (o["--step"]) told.push("in steps of " + spaced(o["--step"]));
    return told.join(", ");
  }

  // The wheel and the tolerance of a canonical vector, in words.
  function describe(json) {
    var a = json.argv || [], told = [], o = {};
    for (var i = 0; i + 1 < a.length; ++i) if (a[i].slice(0, 2) === "--") o[a[i]] = a[i + 1];
    if (o["--tpi"]) told.push(o["--tpi"] + " TPI");
    if (o["--dp"]) told.push(o["--dp"] + " DP");
    if (o["--pitch"]) told.push(spaced(o["--pitch"]) + " pitch");
    if (o["--din"]) told.push("DIN " + o["--din"]);
    if (o["--counted"]) told.push("the pitch of " + spaced(o["--counted"]).replace("@", " crests on "));
    if (o["--wheel"]) told.push("a " + spaced(o["--wheel"]) + " wheel of " + o["--teeth"] + " teeth");
    if (o["--helix"] && Number(o["--helix"])) told.push("diagonal " + o["--helix"] + "°");
    if (o["--swivel"]) told.push("swivelled " + o["--swivel"] + "°");
    if (o["--diamond"]) told.push(o["--diamond"] + " diamond");
    var tol = said.line(json, "tolerance");
    if (tol) told.push("tolerance \u00b1" + said.text(tol.tolerance).replace(/^(?:\+\/-|\u00b1)/, ""));
    else if (o["--tol"]) told.push("tolerance \u00b1" + spaced(o["--tol"]));
    var grown = said.line(json, "din_growth");
    if (o["--growth"]) told.push("growth " + spaced(o["--growth"]));
    else if (grown) told.push("DIN 82's growth " + said.text(grown.growth));
    if (o["--finish"]) told.push("finished " + (/^\+/.test(o["--finish"]) ? "" : "\u00b1") + spaced(o["--finish"]));
    // What else shapes the rows: the allowance, the sizes charted and their step.
    if (o["--allow"]) told.push("allowance " + spaced(o["--allow"]));
    if (o["--chart"]) told.push("blanks " + spaced(o["--chart"]).replace(":", " to "));
    if (o["--step"]) told.push("in steps of " + spaced(o["--step"]));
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
    var heading = title(json);
    box.querySelector("h2").textContent = heading;
    // On paper the heading is the table's first head row, so that every page names the question.
    box.querySelector("#chart-head").textContent = heading;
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
       r.take_off ? said.bare(r.take_off) : f && f.take_off ? said.bare(f.take_off) + " off " + said.text(f.fraction || f.size) + " stock" : "none",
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

  return { draw: draw, describe: describe, title: title };
})();

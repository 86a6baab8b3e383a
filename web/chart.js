// The chart: the planner's --chart answer as a table to print and pin up by
// the lathe, one row a blank size, under a heading that names the wheel and
// the tolerance it was worked for.
knurl.chart = (function () {
  "use strict";
  function figure(l) { return l.value.toFixed(l.unit === "mm" ? 3 : 4); }
  function size(l) { return figure(l) + " " + l.unit; }
  function spaced(text) { return text.replace(/([0-9])(in|mm)\b/g, "$1 $2"); }

  // The wheel and the tolerance of a canonical vector, in words.
  function describe(json) {
    var a = json.argv || [], said = [], o = {};
    for (var i = 0; i + 1 < a.length; ++i) if (a[i].slice(0, 2) === "--") o[a[i]] = a[i + 1];
    if (o["--tpi"]) said.push(o["--tpi"] + " TPI");
    if (o["--dp"]) said.push(o["--dp"] + " DP");
    if (o["--pitch"]) said.push(spaced(o["--pitch"]) + " pitch");
    if (o["--wheel"]) said.push("a " + spaced(o["--wheel"]) + " wheel of " + o["--teeth"] + " teeth");
    if (o["--helix"] && Number(o["--helix"])) said.push("diagonal " + o["--helix"] + "°");
    if (o["--swivel"]) said.push("swivelled " + o["--swivel"] + "°");
    if (o["--diamond"]) said.push(o["--diamond"] + " diamond");
    var tol = json.lines.filter(function (l) { return l.key === "tolerance"; })[0];
    if (tol) said.push("tolerance \u00b1" + size(tol.tolerance));
    else if (o["--tol"]) said.push("tolerance \u00b1" + spaced(o["--tol"]));
    if (o["--finish"]) said.push("finished " + (/^\+/.test(o["--finish"]) ? "" : "\u00b1") + spaced(o["--finish"]));
    return said.join(", ");
  }

  // Fills box from a chart answer; hides it for any other answer.
  function draw(box, json) {
    var rows = json && json.question === "chart" && json.lines ? json.lines.filter(function (l) { return l.key === "chart_row"; }) : [];
    box.hidden = !rows.length;
    var body = box.querySelector("tbody");
    while (body.firstChild) body.removeChild(body.firstChild);
    if (box.hidden) return;
    box.querySelector("h2").textContent = "Chart for " + describe(json);
    // The unit once, in the head, so that the rows fit a phone's width.
    var head = box.querySelectorAll("thead th"), unit = rows[0].size.unit;
    head[0].textContent = "Blank, " + unit;
    head[3].textContent = "Diameter, " + rows[0].diameter.unit;
    var all = document.createDocumentFragment();
    rows.forEach(function (r) {
      var tr = document.createElement("tr");
      tr.className = r.verdict === "as_it_is" ? "as-it-is" : "turn";
      [figure(r.size), r.fraction || "", r.verdict === "as_it_is" ? "as it is" : "turn to",
       figure(r.diameter), String(r.crests)].forEach(function (text, i) {
        var td = document.createElement(i ? "td" : "th");
        if (!i) td.scope = "row";
        td.textContent = text;
        tr.appendChild(td);
      });
      all.appendChild(tr);
    });
    body.appendChild(all);
  }

  return { draw: draw, describe: describe };
})();

// Saved wheels: the file of wheels the page and the command line share, read,
// written, refused and left alone. Every run has HOME and XDG_CONFIG_HOME in
// a folder of its own, so that no test ever reads or writes the user's.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "capture.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::string slurp(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void spill(const fs::path& p, const std::string& text)
{
    std::ofstream f(p, std::ios::binary);
    f << text;
}

// A home of its own for each test: HOME, and XDG_CONFIG_HOME unset.
class mine : public ::testing::Test {
protected:
    fs::path home;
    void SetUp() override
    {
        char t[] = "/tmp/knurl-mine-XXXXXX";
        ASSERT_NE(mkdtemp(t), nullptr);
        home = t;
        setenv("HOME", t, 1);
        unsetenv("XDG_CONFIG_HOME");
    }
    void TearDown() override
    {
        std::error_code e;
        fs::remove_all(home, e);
    }
    fs::path file() const { return home / ".config" / "knurl" / "wheels.json"; }
    static run knurl(const std::vector<std::string>& args) { return exec(KNURL, "", args); }
};

// The page's own file, as "Save my wheels to a file" writes it:
// JSON.stringify({...}, null, 1) and a newline.
const char* const page =
    "{\n \"knurl-wheels\": 1,\n \"wheels\": [\n  {\n   \"name\": \"Big 96 DP\",\n   \"words\": [\n    \"--dp\",\n    \"96\"\n"
    "   ]\n  },\n  {\n   \"name\": \"Rändel \\\"RGE\\\"\",\n   \"words\": [\n    \"--din\",\n    \"RGE 0,8\"\n   ]\n  }\n ]\n}\n";

TEST_F(mine, savedwheelsareusedtriedandlisted)
{
    // Saved without a question and with one; the answer comes first, then the line that says so.
    run s = knurl({"--dp", "96", "--save", "Shop 96"});
    EXPECT_EQ(s.status, 0) << s.err;
    EXPECT_EQ(s.out, "Saved = Shop 96: --dp 96\n");
    s = knurl({"--pitch", "0.8mm", "--helix", "30", "--save", "  Metric 0.8  ", "10mm"});
    EXPECT_EQ(s.status, 0) << s.err;
    EXPECT_EQ(s.out.substr(s.out.rfind("Saved")), "Saved = Metric 0.8: --pitch 0.8mm --helix 30\n");
    EXPECT_EQ(fs::status(home / ".config" / "knurl").permissions() & fs::perms::all, fs::perms::owner_all);

    // --use: its words as if typed, named on a line of its own; exactly, then case-blind.
    run u = knurl({"--use", "shop 96", "0.5"});
    run typed = knurl({"--dp", "96", "0.5"});
    EXPECT_EQ(u.status, 0) << u.err;
    EXPECT_EQ(u.out, "Wheel = Shop 96, saved: --dp 96\n" + typed.out);
    // A second pitch or a second pattern on the line is refused, as typed.
    EXPECT_NE(knurl({"--use", "Shop 96", "--tpi", "20", "0.5"}).err.find("two pitches"), std::string::npos);
    EXPECT_NE(knurl({"--use", "Metric 0.8", "--swivel", "30", "10mm"}).err.find("--helix and --swivel"), std::string::npos);
    run miss = knurl({"--use", "Shop 69", "0.5"});
    EXPECT_EQ(miss.status, 2);
    EXPECT_EQ(miss.err, "knurl: --use 'Shop 69': is not saved; nearest: Shop 96, Metric 0.8\n"
                        "Try 'knurl --help' for more information.\n");

    // --which --mine: the saved wheels alone; --identify --mine: the nearest first.
    run w = knurl({"--which", "--mine", "0.5"});
    EXPECT_EQ(w.status, 0) << w.err;
    EXPECT_EQ(w.out, "Wheels that track on 0.5000 in = 1 of 2\nShop 96 = 48 crests, 0.00 of a tooth spacing off\n");
    EXPECT_EQ(knurl({"--mine", "--which", "0.5"}).out, w.out);
    run id = knurl({"--identify", "--mine", "--crests", "48", "0.5"});
    EXPECT_NE(id.out.find("Nearest saved = Shop 96, +0.00%\nNearest = 96 DP, +0.00%\n"), std::string::npos) << id.out;

    // --mine lists them; --json as data.
    run l = knurl({"--mine"});
    EXPECT_EQ(l.out, "Saved wheels = 2, in " + file().string() + "\n"
                     "Shop 96 = --dp 96: 0.0327 in round the work\n"
                     "Metric 0.8 = --pitch 0.8mm --helix 30: 0.0364 in round the work\n");
    json j = json::parse(knurl({"--mine", "--json"}).out);
    EXPECT_EQ(j["question"], "mine");
    EXPECT_EQ(j["lines"][0]["file"], file().string());
    EXPECT_EQ(j["lines"][2]["name"], "Metric 0.8");
    EXPECT_EQ(j["lines"][2]["words"], json::parse(R"(["--pitch","0.8mm","--helix","30"])"));

    // A name in use is refused unless --replace; --forget removes one; each says so.
    run again = knurl({"--tpi", "20", "--save", "SHOP 96"});
    EXPECT_EQ(again.status, 2);
    EXPECT_NE(again.err.find("is saved already: give --replace"), std::string::npos);
    EXPECT_EQ(knurl({"--tpi", "20", "--save", "SHOP 96", "--replace"}).out, "Replaced = SHOP 96: --tpi 20\n");
    EXPECT_EQ(knurl({"--forget", "metric 0.8"}).out, "Forgot = Metric 0.8: --pitch 0.8mm --helix 30\n");
    EXPECT_EQ(knurl({"--mine"}).out, "Saved wheels = 1, in " + file().string() + "\nSHOP 96 = --tpi 20: 0.0500 in round the work\n");
    EXPECT_EQ(knurl({"--forget", "SHOP 96"}).status, 0);
    EXPECT_EQ(json::parse(slurp(file())), json::parse(R"({"knurl-wheels": 1, "wheels": []})"));
    EXPECT_EQ(knurl({"--which", "--mine", "0.5"}).err.substr(0, 60), "knurl: --mine: finds no saved wheels: save one with --save\nT");

    // What needs what, and a refused question saves nothing.
    EXPECT_EQ(knurl({"--replace", "--dp", "96", "0.5"}).status, 2);
    EXPECT_EQ(knurl({"--dp", "96", "--save", "a", "--forget", "b"}).status, 2);
    EXPECT_EQ(knurl({"--dp", "96", "--save", "x", "--tol", "9in", "0.5"}).status, 2);
    EXPECT_EQ(knurl({"--save", "x"}).err.substr(0, 17), "knurl: no pitch: ");
    EXPECT_EQ(knurl({"--dp", "96", "--save", std::string(33, 'n')}).status, 2);
    EXPECT_EQ(json::parse(slurp(file()))["wheels"].size(), 0U);
}

TEST_F(mine, thepagesfileandknurlsarethesame)
{
    // The page's file opens as it is; one knurl wrote parses as the page reads it.
    fs::create_directories(file().parent_path());
    spill(file(), page);
    EXPECT_EQ(knurl({"--mine", "--mm"}).out, "Saved wheels = 2, in " + file().string() + "\n"
                                             "Big 96 DP = --dp 96: 0.831 mm round the work\n"
                                             "Rändel \"RGE\" = --din 'RGE 0,8': 0.924 mm round the work\n");
    EXPECT_EQ(knurl({"--use", "RÄNDEL \"rge\"", "30mm"}).status, 2); // case-blind in ASCII only: Ä is not ä
    EXPECT_EQ(knurl({"--use", "RäNDEL \"rge\"", "30mm"}).out.substr(0, 46), "Wheel = Rändel \"RGE\", saved: --din 'RGE 0,8'\n");
    EXPECT_EQ(knurl({"--tpi", "30", "--helix", "30", "--save", "Left-hand 30 TPI"}).status, 0);
    json got = json::parse(slurp(file()));
    // The page's own test of a file: the version, and each wheel a name and words of strings.
    ASSERT_EQ(got["knurl-wheels"], 1);
    std::vector<std::pair<std::string, std::vector<std::string>>> wheels;
    for (const auto& w : got["wheels"])
        wheels.emplace_back(w["name"].get<std::string>(), w["words"].get<std::vector<std::string>>());
    EXPECT_EQ(wheels, (decltype(wheels){{"Big 96 DP", {"--dp", "96"}},
                                       {"Rändel \"RGE\"", {"--din", "RGE 0,8"}},
                                       {"Left-hand 30 TPI", {"--tpi", "30", "--helix", "30"}}}));
    // The page's bytes stand as they were before the wheel added after them.
    std::string now = slurp(file()), before = page;
    EXPECT_EQ(now.substr(0, before.rfind("  }") + 3), before.substr(0, before.rfind("  }") + 3));
}

TEST_F(mine, thereadmesexamplefile)
{
    // The file the README shows, taken from the README itself.
    std::string readme = slurp(fs::path(SOURCE) / "README.md");
    auto at = readme.find("\"knurl-wheels\": 1,");
    ASSERT_NE(at, std::string::npos);
    auto from = readme.rfind("```\n", at) + 4, to = readme.find("```", at);
    fs::path f = home / "readme.json";
    spill(f, readme.substr(from, to - from));
    run l = knurl({"--wheels", f.string(), "--mine"});
    EXPECT_EQ(l.status, 0) << l.err;
    EXPECT_EQ(l.out, "Saved wheels = 2, in " + f.string() + "\n"
                     "Big 96 DP = --dp 96: 0.0327 in round the work\n"
                     "Left-hand 30 TPI = --tpi 30 --helix 30: 0.0385 in round the work\n");
}

TEST_F(mine, unknownfieldsarekept)
{
    // Every byte knurl does not change stays: other members, a wheel's own, the layout.
    const std::string text = "{\"knurl-wheels\":1,\"from\":{\"app\":\"page\",\"n\":[1,2.5e3,null,true]},\n"
                             "\"wheels\":[{\"name\":\"A\",\"colour\":\"red\",\"words\":[\"--dp\",\"96\"],\"id\":\"x1\"},\n"
                             "  {\"words\":[\"--tpi\",\"20\"],\"name\":\"B\"}], \"z\": \"\\u00e9\\ud83d\\ude00\"}";
    fs::path f = home / "shop.json";
    spill(f, text);
    EXPECT_EQ(knurl({"--wheels", f.string(), "--dp", "128", "--save", "a", "--replace"}).out, "Replaced = a: --dp 128\n");
    EXPECT_EQ(slurp(f), "{\"knurl-wheels\":1,\"from\":{\"app\":\"page\",\"n\":[1,2.5e3,null,true]},\n"
                        "\"wheels\":[{\"name\":\"a\",\"colour\":\"red\",\"words\":[\"--dp\", \"128\"],\"id\":\"x1\"},\n"
                        "  {\"words\":[\"--tpi\",\"20\"],\"name\":\"B\"}], \"z\": \"\\u00e9\\ud83d\\ude00\"}");
    EXPECT_EQ(knurl({"--wheels", f.string(), "--forget", "a"}).status, 0);
    EXPECT_EQ(knurl({"--wheels", f.string(), "--dp", "64", "--save", "C"}).status, 0);
    EXPECT_EQ(slurp(f), "{\"knurl-wheels\":1,\"from\":{\"app\":\"page\",\"n\":[1,2.5e3,null,true]},\n"
                        "\"wheels\":[{\"words\":[\"--tpi\",\"20\"],\"name\":\"B\"},\n  {\"name\": \"C\", \"words\": [\"--dp\", \"64\"]}],"
                        " \"z\": \"\\u00e9\\ud83d\\ude00\"}");
}

TEST_F(mine, abadfileisrefusedandleftasitwas)
{
    struct row {
        const char* what;
        std::string text;
        const char* says; // the words after the path or "the file of wheels below"
    };
    const std::string ok = R"({"name": "a", "words": ["--dp", "96"]})";
    std::string many = "{\"knurl-wheels\": 1, \"wheels\": [";
    for (int i = 0; i < 1001; ++i)
        many += (i ? ",\n" : "") + std::string("{\"name\": \"w") + std::to_string(i) + "\", \"words\": [\"--dp\", \"96\"]}";
    many += "]}";
    std::string big = "{\"knurl-wheels\": 1, \"pad\": \"" + std::string(1 << 20, 'x') + "\", \"wheels\": []}";
    const std::vector<row> rows = {
        {"empty", "", ", line 1, column 1: is not JSON: the file holds no value"},
        {"cut short", "{\"knurl-wheels\": 1, \"wheels\": [" + ok, ", line 1, column 70: is not JSON: expected ',' or ']'"},
        {"trailing comma", "{\"knurl-wheels\": 1, \"wheels\": [" + ok + ",]}", ", line 1, column 71: is not JSON: expected a value"},
        {"control", "{\"knurl-wheels\": 1,\n \"wheels\": [{\"name\": \"a\tb\"}]}", ", line 2, column 24: is not JSON: a control character"},
        {"escape", "{\"knurl-wheels\": 1, \"x\": \"\\q\", \"wheels\": []}", ", line 1, column 27: is not JSON: an escape JSON does"},
        {"after", "{\"knurl-wheels\": 1, \"wheels\": []} {}", ", line 1, column 35: is not JSON: text after the object"},
        {"deep", "{\"knurl-wheels\": 1, \"x\": " + std::string(70, '[') + std::string(70, ']') + ", \"wheels\": []}",
         ", line 1, column 90: is not JSON: nested too deep"},
        {"later", "{\"knurl-wheels\": 2, \"wheels\": []}", ", line 1, column 18: is version 2; this knurl reads 1"},
        {"version text", "{\"knurl-wheels\": \"1\", \"wheels\": []}", ", line 1, column 18: has a version that is no number"},
        {"no version", "{\"wheels\": []}", ", line 1, column 1: has no version"},
        {"no list", "{\"knurl-wheels\": 1}", ", line 1, column 1: has no list of wheels"},
        {"a list", "[]", ", line 1, column 1: is not an object"},
        {"no name", "{\"knurl-wheels\": 1, \"wheels\": [\n {\"words\": [\"--dp\", \"96\"]}]}", ", line 2, column 2: a wheel without a name"},
        {"blank name", "{\"knurl-wheels\": 1, \"wheels\": [{\"name\": \" \", \"words\": [\"--dp\", \"96\"]}]}", ", line 1, column 32: a wheel without"},
        {"no words", "{\"knurl-wheels\": 1, \"wheels\": [{\"name\": \"a\", \"words\": []}]}", ", wheel 'a': has no words"},
        {"a word not text", "{\"knurl-wheels\": 1, \"wheels\": [{\"name\": \"a\", \"words\": [96]}]}", ", line 1, column 56: is not JSON: a word"},
        {"refused words", "{\"knurl-wheels\": 1, \"wheels\": [{\"name\": \"a\", \"words\": [\"--tpi\", \"2x0\"]}]}",
         ", wheel 'a': --tpi '2x0': has text after the number"},
        {"two pitches", "{\"knurl-wheels\": 1, \"wheels\": [{\"name\": \"a\", \"words\": [\"--tpi\", \"20\", \"--dp\", \"96\"]}]}",
         ", wheel 'a': two pitches: give one"},
        {"not a wheel's", "{\"knurl-wheels\": 1, \"wheels\": [{\"name\": \"a\", \"words\": [\"--dp\", \"96\", \"--tol\", \"1%\"]}]}",
         ", wheel 'a': --tol '1%': is no option of a wheel's"},
        // A flag's place taken by a word of any bytes: none of them reaches the terminal as it is.
        {"a word that is no option", "{\"knurl-wheels\": 1, \"wheels\": [{\"name\": \"a\", \"words\": [\"-han9\\t\x85" "inf\", \"29\"]}]}",
         ", wheel 'a': -han9??inf: is no option of a wheel's"},
        {"too many", many, ": holds more than 1,000 wheels"},
        {"too large", big, ": is more than 1 MiB"},
    };
    fs::create_directories(file().parent_path());
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        spill(file(), r.text);
        for (const auto& args : std::vector<std::vector<std::string>>{
                 {"--mine"}, {"--use", "a", "0.5"}, {"--dp", "96", "--save", "b"}, {"--forget", "a"}, {"--which", "--mine", "1"}}) {
            run k = knurl(args);
            EXPECT_EQ(k.status, 2) << args[0];
            EXPECT_EQ(k.out, "");
            // The path whole, on the first line where it fits, else on a line of its own.
            const std::string path = file().string(), first = k.err.substr(0, k.err.find('\n'));
            EXPECT_LE(first.size(), 80U) << first;
            if (first.find(path) == std::string::npos) {
                EXPECT_EQ(k.err.substr(first.size() + 1, path.size() + 1), path + "\n") << k.err;
            }
            EXPECT_NE(first.find(r.says), std::string::npos) << first;
            json j = json::parse(knurl([&] {
                                     auto a = args;
                                     a.push_back("--json");
                                     return a;
                                 }())
                                     .out);
            EXPECT_EQ(j["error"]["file"], path);
        }
        EXPECT_EQ(slurp(file()), r.text) << "written over";
        // A question that does not use the file still answers.
        EXPECT_EQ(knurl({"--dp", "96", "0.5"}).status, 0);
    }
}

TEST_F(mine, xdgconfighomesetunsetorrelative)
{
    struct row {
        const char* xdg; // null for unset
        fs::path where;  // under home
    };
    const std::vector<row> rows = {
        {nullptr, ".config/knurl/wheels.json"},
        {"", ".config/knurl/wheels.json"},
        {"relative/config", ".config/knurl/wheels.json"},
        {"XDG", "x/knurl/wheels.json"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.xdg ? r.xdg : "unset");
        fs::remove_all(home / ".config"), fs::remove_all(home / "x");
        if (!r.xdg)
            unsetenv("XDG_CONFIG_HOME");
        else
            setenv("XDG_CONFIG_HOME", std::string(r.xdg) == "XDG" ? (home / "x").c_str() : r.xdg, 1);
        run s = knurl({"--dp", "96", "--save", "a"});
        EXPECT_EQ(s.status, 0) << s.err;
        EXPECT_TRUE(fs::is_regular_file(home / r.where));
        EXPECT_EQ(knurl({"--mine"}).out.substr(0, 21 + (home / r.where).string().size()),
                  "Saved wheels = 1, in " + (home / r.where).string());
    }
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", "relative", 1);
    EXPECT_EQ(knurl({"--mine"}).err.substr(0, 30), "knurl: no home folder: set HOM");
    EXPECT_EQ(knurl({"--dp", "96", "0.5"}).status, 0); // no use of the file, no need of a home
}

TEST_F(mine, alinkstaysalink)
{
    fs::create_directories(file().parent_path());
    fs::path target = home / "shop.json";
    spill(target, R"({"knurl-wheels": 1, "wheels": []})");
    chmod(target.c_str(), 0640);
    fs::create_symlink("../../shop.json", file());
    EXPECT_EQ(knurl({"--dp", "96", "--save", "a"}).status, 0);
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_EQ(json::parse(slurp(target))["wheels"][0]["name"], "a");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // A link to a file of another user's is refused, and nothing changes
    // (a test only root can set up: it gives the file away).
    if (geteuid() == 0) {
        const std::string before = slurp(target);
        ASSERT_EQ(chown(target.c_str(), 65534, 65534), 0);
        run k = knurl({"--dp", "64", "--save", "theirs"});
        EXPECT_EQ(k.status, 2);
        EXPECT_NE(k.err.find("is a link to no regular file of yours: nothing changed"), std::string::npos) << k.err;
        EXPECT_EQ(slurp(target), before);
        EXPECT_EQ(chown(target.c_str(), 0, 0), 0);
    }
    // A link to no regular file (a folder, nothing) is refused, and nothing changes.
    for (const char* to : {"../../folder", "../../none.json"}) {
        SCOPED_TRACE(to);
        fs::create_directories(home / "folder");
        fs::remove(file());
        fs::create_symlink(to, file());
        run k = knurl({"--dp", "96", "--save", "b"});
        EXPECT_EQ(k.status, 2);
        EXPECT_NE(k.err.find("is a link to no regular file of yours: nothing changed"), std::string::npos) << k.err;
        EXPECT_TRUE(fs::is_symlink(file()));
        EXPECT_FALSE(fs::exists(home / "none.json"));
        EXPECT_TRUE(fs::is_empty(home / "folder"));
    }
}

TEST_F(mine, twoshellssavingatoncekeepeverywheel)
{
    // Two processes saving 50 wheels each, at once: all 100 are kept.
    pid_t kids[2];
    for (int k = 0; k < 2; ++k) {
        kids[k] = fork();
        ASSERT_GE(kids[k], 0);
        if (kids[k] == 0) {
            int bad = 0;
            for (int i = 0; i < 50; ++i)
                bad += exec(KNURL, "", {"--dp", "96", "--save", "p" + std::to_string(k) + "-" + std::to_string(i)}).status != 0;
            _exit(bad);
        }
    }
    for (pid_t kid : kids) {
        int status = 0;
        ASSERT_EQ(waitpid(kid, &status, 0), kid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::set<std::string> names;
    const json got = json::parse(slurp(file()));
    for (const auto& w : got["wheels"])
        names.insert(w["name"].get<std::string>());
    EXPECT_EQ(names.size(), 100U);
    // No new file left behind in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(file().parent_path()), fs::directory_iterator()), 1);
}

TEST_F(mine, nooptionofthefilenofile)
{
    // A question without the file's options never opens it: a folder where the file would be changes nothing.
    fs::create_directories(file());
    EXPECT_EQ(knurl({"--dp", "96", "0.5"}).status, 0);
    EXPECT_EQ(knurl({"--which", "0.5"}).status, 0);
    run m = knurl({"--mine"});
    EXPECT_EQ(m.status, 2);
    EXPECT_NE(m.err.find("is not a regular file"), std::string::npos) << m.err;
}

} // namespace

// discount_commands.cpp - `vyn discount compile` and `vyn discount show`: discount
// schedules (.wkdf) written and read as CSV, for offices without a discount editor.
//
// The CSV form, UTF-8, one record per line:
//   Name,<schedule name>
//   <path>,<discount as a fraction>
//   ...
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <cli/cli_context.h>
#include <cli/lom_database.h>
#include <framework/base/cp1252.h>
#include <framework/base/numbers.h>
#include <framework/base/paths.h>
#include <framework/base/text.h>
#include <lom/custom_discounts.h>

namespace vyn::cli {

namespace {

/// One line split into fields: commas separate, a field may be quoted with
/// '"' and then holds commas and doubled quotes. False when a quote is not closed.
bool splitCsvLine(const std::string& line, std::vector<std::string>& fields) {
    fields.clear();
    std::string field;
    bool quoted = false;
    bool wasQuoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // Inside quotes, a doubled quote yields one quote and a single quote closes the field,
            // so "a""b" reads as a"b.
            if (c != '"') field += c;
            else if (i + 1 < line.size() && line[i + 1] == '"') field += line[++i];
            else quoted = false;
        } else if (c == '"' && Trim(field).empty() && !wasQuoted) {
            field.clear();
            quoted = wasQuoted = true;
        } else if (c == ',') {
            // Quoted fields keep their spaces and unquoted ones are trimmed, so "x, y" ,0.1 gives
            // the fields x, y and 0.1.
            fields.push_back(wasQuoted ? field : Trim(field));
            field.clear();
            wasQuoted = false;
        } else if (!wasQuoted) {
            field += c;
        } else if (c != ' ' && c != '\t') {
            return false;  // text after a closing quote
        }
    }
    if (quoted) return false;
    // The last field is always pushed, so "a," gives two fields ("a" and "") and a line of spaces
    // gives one empty field.
    fields.push_back(wasQuoted ? field : Trim(field));
    return true;
}

std::string csvField(const std::string& text) {
    // Text is quoted when it holds a comma, quote, CR or LF, or has leading or trailing whitespace
    // that splitCsvLine would otherwise trim. This lets show's output read back through compile
    // unchanged.
    if (text.find_first_of(",\"\r\n") == std::string::npos && Trim(text) == text) return text;
    // Embedded quotes are doubled, so say "hi" is written as "say ""hi""".
    return "\"" + StringReplace(text, "\"", "\"\"") + "\"";
}

std::vector<std::string> readLines(const std::string& file) {
    // The file is read in binary mode, so a CR before each LF survives until it is stripped below.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw CliError("cannot read \"" + file + "\"");
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    // A leading UTF-8 byte order mark is removed so that the first field reads as "Name".
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A final newline adds no empty last line, and an empty file gives no lines at all.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

struct ScheduleRow {
    // The 1-based line of the CSV file, used to place the warnings of compileSchedule.
    int line = 0;
    std::string path;  // Windows-1252, as the schedule file keeps it
    double discount = 0;
};

struct ScheduleCsv {
    std::string name;
    std::vector<ScheduleRow> rows;
};

/// Reads the CSV form; every bad line is reported on stderr as FILE:LINE, and
/// any bad line makes it a CliError.
ScheduleCsv readScheduleCsv(const std::string& file) {
    const std::vector<std::string> lines = readLines(file);
    ScheduleCsv csv;
    int bad = 0;
    // index is 0-based, so the message shows index + 1, the line number an editor shows.
    auto fail = [&](std::size_t index, const std::string& why) {
        std::cerr << "vyn: " << file << ":" << index + 1 << ": " << why << "\n";
        ++bad;
    };
    std::vector<std::string> fields;
    bool named = false;
    bool headerAllowed = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Blank lines are skipped everywhere and are never taken as the name line.
        if (Trim(lines[i]).empty()) continue;
        if (!splitCsvLine(lines[i], fields)) {
            fail(i, "a quoted field is not closed");
            continue;
        }
        if (!named) {
            // The first non-blank line counts as the name line even when it is bad, so a bad name
            // line is reported once and is not retried on the next line.
            named = true;
            if (fields.size() != 2 || !SameText(fields[0], "Name") || Trim(fields[1]).empty()) {
                fail(i, "the first line must be Name,<schedule name>");
                continue;
            }
            if (const std::string why = unstorableReason("the schedule name", fields[1]); !why.empty()) {
                fail(i, why);
                continue;
            }
            csv.name = utf8ToCp1252(fields[1]);
            // Only the line directly after the name line may be the Path,Discount header.
            headerAllowed = true;
            continue;
        }
        // An optional column header right after the name line.
        if (headerAllowed && fields.size() == 2 && SameText(fields[0], "Path") && SameText(fields[1], "Discount")) {
            headerAllowed = false;
            continue;
        }
        // Any other line ends the chance of a header, so a later Path,Discount line is checked as
        // a data row and fails as a number.
        headerAllowed = false;
        if (fields.size() != 2) {
            fail(i, "expected Path,Discount (2 fields), found " + std::to_string(fields.size()));
            continue;
        }
        if (fields[0].empty()) {
            fail(i, "the path is empty");
            continue;
        }
        if (const std::string why = unstorableReason("the path", fields[0]); !why.empty()) {
            fail(i, why);
            continue;
        }
        long double value = 0;
        // Infinity and NaN are refused even when they parse as numbers.
        if (!TryStrToFloat(fields[1], value) || !std::isfinite(value)) {
            fail(i, "\"" + fields[1] + "\" is not a number");
            continue;
        }
        // Both bounds are allowed: 0 means no discount and 1 means 100 %.
        if (value < 0 || value > 1) {
            fail(i, "the discount " + fields[1] + " is not a fraction from 0 to 1 (0.1 is 10 %)");
            continue;
        }
        // Line numbers are stored 1-based, and paths are kept in Windows-1252 to match the
        // database and the schedule file.
        csv.rows.push_back({static_cast<int>(i + 1), utf8ToCp1252(fields[0]), static_cast<double>(value)});
    }
    // This is reached when the file holds only blank lines.
    if (!named) {
        std::cerr << "vyn: " << file << ":1: the first line must be Name,<schedule name>\n";
        ++bad;
    }
    // Lines are checked to the end first, so every bad line is reported before anything is thrown.
    if (bad > 0)
        throw CliError(file + ": " + std::to_string(bad) + (bad == 1 ? " bad line" : " bad lines") +
                       ", nothing written");
    return csv;
}

void compileSchedule(const CliContext& ctx, const std::string& in, const std::string& out) {
    // The CSV is checked before the database is opened, so bad input fails without loading the
    // data set.
    const ScheduleCsv csv = readScheduleCsv(in);
    auto db = openDatabase(ctx);
    TCustomDiscount schedule;
    schedule.SetName(csv.name);
    int nodes = 0;
    int parts = 0;
    for (const ScheduleRow& row : csv.rows) {
        // Nodes are matched first, so a path that is both a node full name and a part number
        // becomes a node item.
        if (const int node = db->Nodes().IndexOfPath(row.path); node >= 0) {
            // The node's full name as the database spells it, so that applying
            // the schedule never rests on letter case.
            schedule.AddNodeItem(db->Nodes().Nodes(node)->FullName(), row.discount);
            ++nodes;
            continue;
        }
        // An unknown part number only warns; it is still written as a part item.
        if (db->Parts().IndexOfPartNo(row.path) < 0)
            std::cerr << "vyn: warning: " << in << ":" << row.line << ": \"" << cp1252ToUtf8(row.path)
                      << "\" is neither a node nor a part number of the product database\n";
        schedule.AddPartItem(row.path, row.discount);
        ++parts;
    }
    schedule.SaveToFile(out);
    // The JSON summary counts node and part items, and their sum equals the number of CSV rows.
    nlohmann::ordered_json summary;
    summary["file"] = out;
    summary["Name"] = cp1252ToUtf8(csv.name);
    summary["nodeItems"] = nodes;
    summary["partItems"] = parts;
    std::cout << summary.dump(2) << "\n";
}

void showSchedule(const std::string& file) {
    if (!FileExists(file)) throw CliError("\"" + file + "\" does not exist");
    std::unique_ptr<TCustomDiscount> schedule = TYarvPersistList::CreateFromFile<TCustomDiscount>(file, true);
    // The name and paths go back to UTF-8 and through csvField, so the output is the CSV form that
    // compile reads.
    std::cout << "Name," << csvField(cp1252ToUtf8(schedule->Name())) << "\n";
    for (int i = 0; i < schedule->Count(); ++i) {
        const TBaseDiscountItem* item = schedule->Items(i);
        if (!item) continue;  // an object of another class: not a discount
        std::cout << csvField(cp1252ToUtf8(item->Path())) << "," << FloatToStr(item->Discount()) << "\n";
    }
}

}  // namespace

void addDiscountCommands(CLI::App& app, CliContext& ctx) {
    CLI::App* discount = app.add_subcommand("discount", "Discount schedules (Discounts/*.wkdf) as CSV");
    discount->require_subcommand(1);

    // The option targets are shared pointers so they outlive this function and are still valid
    // when CLI11 runs the callbacks after parsing.
    auto in = std::make_shared<std::string>();
    auto out = std::make_shared<std::string>();
    CLI::App* compile = discount->add_subcommand(
        "compile",
        "Write a schedule file from CSV (UTF-8): the first line is Name,<schedule name>; every further line is "
        "Path,Discount with the discount as a fraction (0.1 is 10 %); an optional Path,Discount header may follow "
        "the name line; fields may be quoted. A path that is a node full name of the product database "
        "(<root>/data/M_lom.dat, <root> being the application folder given by --root, else the folder of vyn; "
        "letter case is ignored) becomes a node item naming the node as the database spells it, any other a part "
        "item, with a warning when it is no part "
        "number either. Bad lines are reported as FILE:LINE and nothing is written.");
    compile->add_option("IN", *in, "The CSV file")->required();
    compile->add_option("OUT", *out, "The schedule file to write (usually <root>/Discounts/<name>.wkdf)")
        ->required();
    // ctx is captured by reference, so the context must live until the callback has run.
    compile->callback([&ctx, in, out] { compileSchedule(ctx, *in, *out); });

    auto file = std::make_shared<std::string>();
    CLI::App* show =
        discount->add_subcommand("show", "A schedule file as the CSV that compile reads (Name line, Path,Discount rows)");
    show->add_option("FILE", *file, "The .wkdf file")->required();
    show->callback([file] { showSchedule(*file); });
}

}  // namespace vyn::cli

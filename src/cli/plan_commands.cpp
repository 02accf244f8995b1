// plan_commands.cpp - `vyn plan` and `vyn values`: the planner wizard without
// windows. The wizard's own controller and quote dataset are linked to the data
// container's tables, one property-edit control logic is bound per wizard control
// in the wizard's creation order, and each --set is a user's choice in its control.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <catalog/accessory_tables.h>
#include <catalog/antenna_tables.h>
#include <cli/cli_context.h>
#include <cli/data_problems.h>
#include <cli/quote_json.h>
#include <container/data_container.h>
#include <datasets/quote_dataset.h>
#include <framework/base/cp1252.h>
#include <framework/base/exceptions.h>
#include <framework/base/paths.h>
#include <framework/base/text.h>
#include <framework/editing/property_edit_logic.h>
#include <framework/properties/string_list.h>
#include <framework/streams/stream.h>
#include <lom/contact_info.h>
#include <lom/quote_list.h>
#include <planner/part_edit_logic.h>
#include <planner/planner_controller.h>
#include <planner/planner_editors.h>
#include <planner/planner_file.h>
#include <rules/wizard_logic.h>

namespace vyn::cli {

namespace {

using nlohmann::ordered_json;

struct PlanOptions {
    std::string from;
    std::string layout;
    std::vector<std::string> sets;
    std::vector<std::string> contacts;
    std::string save;
    std::string quote;
};

std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& s : items) text += (text.empty() ? "\"" : ", \"") + s + "\"";
    return text.empty() ? "(none)" : text;
}

int editDistance(const std::string& a, const std::string& b) {
    std::vector<int> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // diagonal starts as the previous row's column 0; each step it takes the old value of the
        // cell to its left, which is the substitution cell of the full table.
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // above saves row[j] from the previous row before it is overwritten; it becomes the
            // diagonal for column j+1.
            const int above = row[j];
            const int cost = upperAscii(a[i - 1]) == upperAscii(b[j - 1]) ? 0 : 1;
            // The cheapest of deletion, insertion and substitution; comparing through upperAscii
            // makes case free, so "colr" against "Color" gives 1.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + cost});
            diagonal = above;
        }
    }
    return row[b.size()];
}

/// Up to five names closest to `name` (names containing it first, then by edit distance).
std::vector<std::string> nearestNames(const std::string& name, const std::vector<std::string>& names) {
    std::vector<std::pair<int, std::string>> ranked;
    for (const std::string& n : names) {
        // A mistyped name is usually close to the start of the intended one.
        const int score = findText(n, name) != std::string::npos
                              ? -1
                              : std::min(editDistance(name, n), editDistance(name, n.substr(0, name.size())) + 1);
        // Example: typed "Fed" against "FeedPort" does not contain it; the full distance is 5, the
        // prefix "Fee" gives 1+1, so the score is 2. Names containing the typed text score -1 and
        // sort first.
        ranked.emplace_back(score, n);
    }
    // A stable sort keeps the candidates' own order among equal scores.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> out;
    // Five names at most, fewer when there are fewer candidates.
    for (std::size_t i = 0; i < ranked.size() && i < 5; ++i) out.push_back(ranked[i].second);
    return out;
}

/// "NAME=TEXT" split at the first "=".
std::pair<std::string, std::string> splitAssignment(const std::string& option, const char* what) {
    // find gives the first "=", so "A=B=C" names A with the text "B=C".
    const std::size_t eq = option.find('=');
    // A missing "=" or an empty name such as "=X" is a usage error; an empty text such as "A=" is
    // let through.
    if (eq == std::string::npos || eq == 0)
        throw CliError(std::string(what) + " \"" + option + "\" is not of the form NAME=TEXT", exitUsage);
    const std::string name = option.substr(0, eq);
    // The text goes through storableText labelled with the option and the name, e.g. "--set
    // Color".
    return {name, storableText(std::string(what) + " " + name, option.substr(eq + 1))};
}

/// Published properties of an object that a text can be written to or read from.
std::vector<PPropInfo> textProperties(const TObject* object) {
    // Leaves out properties without type information and method-typed ones; class-typed properties
    // stay in and are refused later by set.
    std::vector<PPropInfo> props;
    for (PPropInfo p : object->ClassType()->properties())
        if (p->PropType && p->PropType->Kind != TTypeKind::tkMethod) props.push_back(p);
    return props;
}

PPropInfo findProperty(const TObject* object, const std::string& name, const char* what) {
    std::vector<std::string> names;
    for (PPropInfo p : textProperties(object)) {
        // The first case-insensitive match wins and is returned with its published spelling, which
        // callers then use for the control lookup.
        if (SameText(p->Name, name)) return p;
        names.push_back(p->Name);
    }
    // Reached only when nothing matched; names then holds every candidate for the suggestions.
    throw CliError(std::string("unknown ") + what + " \"" + name + "\"; nearest: " + joined(nearestNames(name, names)));
}

// Bit i becomes the enum name of ordinal i. For example, bits 5 (0b101) give the names of ordinals
// 0 and 2 in brackets, and 0 gives "[]".
std::string setText(const TTypeInfo* type, std::uint32_t bits) {
    std::string text;
    for (int i = 0; i < 32; ++i)
        if ((bits >> i) & 1u) text += (text.empty() ? "" : ",") + GetEnumName(type, i);
    return "[" + text + "]";
}

/// The wizard without windows: its logic, with the command line's way of choosing.
class HeadlessWizard {
public:
    // When MissingLinks lists anything, the run stops here with one link per line, before any
    // option is applied.
    explicit HeadlessWizard(TDataContainer& container) : wizard_(container) {
        const TStringList& missing = wizard_.MissingLinks();
        if (missing.Count() > 0) {
            std::string text = "Invalid Data Connections Exist";
            for (int i = 0; i < missing.Count(); ++i) text += "\n" + missing.Strings(i);
            throw CliError(text);
        }
    }

    TVynPlannerController2& planner() const { return wizard_.Controller(); }
    TLOMQuoteList& quote() const { return wizard_.QuoteDataset().QuoteList(); }
    const TVynWizardLogic& logic() const { return wizard_; }

    /// The control bound to `prop` (exact published name); null when the wizard shows none.
    TPropertyEditLogic* control(const std::string& prop) const { return wizard_.ControlOf(prop); }

    // The layout is compared exactly against the page layouts and set before the planner is
    // initialised or loaded. With --from, the file must exist and be detected as a planner kind
    // before it is loaded.
    void start(const PlanOptions& options) {
        if (!options.layout.empty()) {
            const std::vector<std::string> layouts = wizard_.Pages().LayoutNames();
            if (std::find(layouts.begin(), layouts.end(), options.layout) == layouts.end())
                throw CliError("unknown layout \"" + options.layout + "\"; layouts: " + joined(layouts));
            wizard_.SetLayout(options.layout);
        }
        if (options.from.empty()) {
            planner().InitializePlanner();
            return;
        }
        if (!FileExists(options.from)) throw CliError("\"" + options.from + "\" does not exist");
        if (!IsPlannerKind(DetectFileKind(options.from))) throw CliError("\"" + options.from + "\" is not a planner file");
        LoadPlannerFile(planner(), options.from);
    }

    /// A user's choice of `text` in the control of `name`, or the registered editor
    /// when the wizard shows no control for it.
    void set(const std::string& name, const std::string& text) {
        // Checks run in order: a known name, then not a component link, then writable, then the
        // path a user would take on screen.
        PPropInfo prop = findProperty(&planner(), name, "property");
        if (prop->PropType->Kind == TTypeKind::tkClass)
            throw CliError("property \"" + prop->Name + "\" links a component and cannot be set");
        if (!prop->writable()) throw CliError("property \"" + prop->Name + "\" is read-only");
        // prop->Name is the published spelling, so the exact-name control lookup works even when
        // the option used another case.
        if (TPropertyEditLogic* c = control(prop->Name)) {
            // Only what a user could choose on screen: a control on an offered
            // page, shown and enabled.
            if (const std::string why = wizard_.WhyNotChoosable(*c); !why.empty())
                throw CliError("property " + prop->Name + " does not accept \"" + cp1252ToUtf8(text) + "\" (" + why +
                               ")");
            // Value-list controls choose through the control itself; a failed choice is refused
            // with the control's own list of values.
            if (c->Editor() && (c->Editor()->GetAttributes() & paValueList)) {
                if (!c->ChooseValue(text)) refuse(prop->Name, text, c->Values(), "");
                return;
            }
            // Typed and confirmed (Enter, or leaving an update-on-exit control).
            writeThrough(*c->Editor(), prop->Name, text);
            // Brings the control's text in line with the property after the write.
            c->UpdateText();
            return;
        }
        // Without a control, a fresh editor writes the text with the same checks as a typed value.
        auto editor = CreatePropertyEditor(&planner(), prop);
        writeThrough(*editor, prop->Name, text);
    }

    // Contact fields go straight through their editors, without the choosability check that set
    // applies to controls.
    void setContact(const std::string& field, const std::string& text) {
        TContactInformation& contact = quote().ContactInfo();
        PPropInfo prop = findProperty(&contact, field, "contact field");
        auto editor = CreatePropertyEditor(&contact, prop);
        writeThrough(*editor, prop->Name, text);
    }

    // The file names are set before Finish, so Finish sees them; without --save or --quote the
    // controller keeps its own names.
    void finish(const PlanOptions& options) {
        if (!options.save.empty()) planner().SetWizardFileName(options.save);
        if (!options.quote.empty()) planner().SetQuoteFileName(options.quote);
        wizard_.Finish();
    }

private:
    // The text and the allowed values are converted from cp1252 to UTF-8 for the message; this
    // always throws.
    [[noreturn]] static void refuse(const std::string& prop, const std::string& text,
                                    const std::vector<std::string>& allowed, const std::string& reason) {
        std::string message = "property " + prop + " does not accept \"" + cp1252ToUtf8(text) + "\"";
        if (!reason.empty()) message += " (" + reason + ")";
        std::vector<std::string> shown;
        for (const std::string& v : allowed) shown.push_back(cp1252ToUtf8(v));
        message += "; allowed values: " + joined(shown);
        throw CliError(message);
    }

    static void writeThrough(TRTTIPropertyEditor& editor, const std::string& prop, const std::string& text) {
        std::vector<std::string> allowed;
        // The offered values are collected even for free-text editors; they feed the refusal
        // message and the check for an ignored text.
        editor.GetValues([&](const std::string& v) { allowed.push_back(v); });
        // A value-list editor accepts only a listed value, compared case-insensitively.
        if ((editor.GetAttributes() & paValueList) &&
            std::none_of(allowed.begin(), allowed.end(), [&](const std::string& v) { return SameText(v, text); }))
            refuse(prop, text, allowed, "");
        // before detects a text the editor silently ignored. An unchanged value after a differing
        // text counts as a refusal when there are listed values; with none, an unchanged value is
        // accepted.
        const std::string before = editor.GetValue();
        try {
            // An exception from the editor becomes a refusal carrying its message as the reason.
            editor.SetValue(text);
        } catch (const std::exception& e) {
            refuse(prop, text, allowed, e.what());
        }
        // Editors that ignore a text they cannot match leave the value as it was.
        if (editor.GetValue() == before && !SameText(before, text) && !allowed.empty())
            refuse(prop, text, allowed, "ignored by its editor");
    }

    TVynWizardLogic wizard_;
};

// The container is built with no owner, and its data problems go to refuseDataProblems before any
// command uses it.
std::unique_ptr<TDataContainer> loadContainer() {
    auto container = std::make_unique<TDataContainer>(nullptr);
    refuseDataProblems(dataProblems(*container));
    return container;
}

void applyState(HeadlessWizard& wizard, const PlanOptions& options) {
    // Parse everything before the wizard acts, so a malformed option changes nothing.
    std::vector<std::pair<std::string, std::string>> sets, contacts;
    for (const std::string& s : options.sets) sets.push_back(splitAssignment(s, "--set"));
    for (const std::string& c : options.contacts) contacts.push_back(splitAssignment(c, "--contact"));
    wizard.start(options);
    // --set options are applied one at a time in command-line order, so each sees the state the
    // earlier ones left; contact fields come last.
    for (const auto& [name, text] : sets) wizard.set(name, text);
    for (const auto& [field, text] : contacts) wizard.setContact(field, text);
}

void runPlan(const PlanOptions& options) {
    // Both are locals, and the wizard is declared later, so it is destroyed before the container
    // it was built on.
    auto container = loadContainer();
    HeadlessWizard wizard(*container);
    applyState(wizard, options);
    wizard.finish(options);

    TVynPlannerController2& planner = wizard.planner();
    ordered_json props = ordered_json::object();
    // Every text property of the planner, as its editor's text in UTF-8.
    for (PPropInfo p : textProperties(&planner)) {
        try {
            props[p->Name] = cp1252ToUtf8(CreatePropertyEditor(&planner, p)->GetValue());
        } catch (const std::exception&) {
            props[p->Name] = nullptr;  // a property without a text form
        }
    }
    // Values the controller computes; set-typed ones are rendered by setText.
    ordered_json derived;
    derived["IFLAvailable"] = planner.IFLAvailable();
    derived["DeIceAvailable"] = planner.DeIceAvailable();
    derived["SizeTypeApprovals"] = setText(TypeInfo<TTypeApproval>(), planner.SizeTypeApprovals().bits());
    derived["SizeMotorizations"] = setText(TypeInfo<TVynAntennaMotorization>(), planner.SizeMotorizations().bits());
    derived["FeedPort"] = planner.FeedPort();
    derived["Application"] = GetEnumName(TypeInfo<TReceiveTransmit>(), static_cast<int>(planner.Application()));
    ordered_json entries = ordered_json::array();
    TLOMQuoteList& quote = wizard.quote();
    // Null items are skipped, so entries can be fewer than Count().
    for (int i = 0; i < quote.Count(); ++i)
        if (const TLOMQuoteEntry* e = quote.Items(i)) entries.push_back(quoteEntryJson(*e));
    ordered_json out;
    out["planner"] = std::move(props);
    out["derived"] = std::move(derived);
    out["description"] = cp1252ToUtf8(planner.QuoteDescription());
    out["entries"] = std::move(entries);
    ordered_json pages = ordered_json::array();
    // The names of the pages the wizard includes after Finish.
    for (const std::string& page : wizard.logic().Pages().IncludedNames()) pages.push_back(page);
    out["pages"] = std::move(pages);
    std::cout << out.dump(2) << "\n";
}

void runValues(const std::string& name, const PlanOptions& options) {
    auto container = loadContainer();
    HeadlessWizard wizard(*container);
    applyState(wizard, options);
    // The state is built exactly as plan builds it, but without Finish. The name resolves as for
    // --set.
    PPropInfo prop = findProperty(&wizard.planner(), name, "property");
    TPropertyEditLogic* shown = wizard.control(prop->Name);
    // A property the wizard shows no control for: what any control bound to it would show.
    std::unique_ptr<TPropertyEditLogic> own;
    if (!shown) {
        // own keeps the temporary logic alive until the output is written; shown points either at
        // the wizard's control or at it.
        own = std::make_unique<TPropertyEditLogic>(nullptr);
        own->AttachedProperty().SetComponent(&wizard.planner());
        own->AttachedProperty().SetProp(prop->Name);
        shown = own.get();
    }
    ordered_json values = ordered_json::array();
    for (const std::string& v : shown->Values()) values.push_back(cp1252ToUtf8(v));
    ordered_json out;
    out["property"] = prop->Name;
    out["text"] = cp1252ToUtf8(shown->Text());
    out["values"] = std::move(values);
    out["enabled"] = shown->Enabled();
    // On screen in this run: a control of the wizard on an offered page, not hidden.
    out["shown"] = !own && wizard.logic().PageOffered(*shown) && wizard.logic().Shown(*shown);
    std::cout << out.dump(2) << "\n";
}

// Shared by plan and values, so both build the same state from the same options.
void addStateOptions(CLI::App* cmd, PlanOptions& o) {
    cmd->add_option("--from", o.from, "Start from this planner file (.uvk) instead of a new planner");
    cmd->add_option("--layout", o.layout, "The wizard layout (section) to run");
    cmd->add_option("--set", o.sets, "PROP=TEXT: choose TEXT in the property's control (repeatable, in order)");
    cmd->add_option("--contact", o.contacts, "FIELD=TEXT: the customer's contact information (repeatable)");
}

}  // namespace

void addPlanCommands(CLI::App& app, CliContext&) {
    // Options live in shared_ptrs captured by the callbacks, since CLI11 fills them while parsing,
    // after this function has returned. Each subcommand gets its own object.
    auto planOptions = std::make_shared<PlanOptions>();
    CLI::App* plan = app.add_subcommand(
        "plan", "Runs the planner wizard headless: a new planner (or --from), each --set as a user's choice, "
                "then Finish (build the quote, save)");
    addStateOptions(plan, *planOptions);
    plan->add_option("--save", planOptions->save, "Save the planner file under this name");
    plan->add_option("--quote", planOptions->quote, "Save the quotation file under this name");
    plan->callback([planOptions] { runPlan(*planOptions); });

    auto valuesOptions = std::make_shared<PlanOptions>();
    auto prop = std::make_shared<std::string>();
    CLI::App* values = app.add_subcommand("values", "What the wizard's control for PROP shows in the given state");
    // PROP is positional and required.
    values->add_option("PROP", *prop, "A planner property")->required();
    addStateOptions(values, *valuesOptions);
    values->callback([prop, valuesOptions] { runValues(*prop, *valuesOptions); });
}

}  // namespace vyn::cli

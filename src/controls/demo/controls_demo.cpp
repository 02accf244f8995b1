// controls_demo.cpp - a gallery of the control library: every container and
// property-editing control bound to a live planner controller on an application
// folder (the sample copied beside the binaries by default).
//
//   controls-demo [--root DIR] [--page N] [--screenshot FILE] [--quit-after-ms MS]
#include <controls/align_speed_button.h>
#include <controls/ei_db_edit.h>
#include <controls/group_box.h>
#include <controls/kerrow_image.h>
#include <controls/kerrow_image_list.h>
#include <controls/kerrow_label.h>
#include <controls/kerrow_list_view.h>
#include <controls/kerrow_panel.h>
#include <controls/menu_bar.h>
#include <controls/notebook_control.h>
#include <controls/part_edit.h>
#include <controls/property_edit.h>
#include <controls/qt_platform.h>
#include <controls/qt_text.h>
#include <controls/quarn_align_edit.h>
#include <controls/vyn_tree_view.h>
#include <controls/x_page_control.h>

#include <catalog/accessory_tables.h>
#include <catalog/antenna_sizes.h>
#include <catalog/antenna_tables.h>
#include <catalog/description_tables.h>
#include <catalog/image_tables.h>
#include <catalog/options_data.h>
#include <container/data_container.h>
#include <datasets/attach_dataset.h>
#include <datasets/data_source.h>
#include <datasets/field.h>
#include <framework/base/paths.h>
#include <framework/base/platform.h>
#include <framework/persist/app_paths.h>
#include <lom/add_charges.h>
#include <lom/lom_node.h>
#include <lom/lom_node_data.h>
#include <planner/planner_controller.h>
#include <planner/planner_editors.h>
#include <planner/planner_startup.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <iostream>
#include <memory>

namespace vyn {
namespace {

/// The wizard's look of a property-edit control.
template <class Edit> Edit* propertyEdit(QWidget* parent, TVynPlannerController2* planner, const char* prop,
                                         const char* caption, int width = 420) {
    // Everything between BeginLoading and Loaded configures the edit before it finishes loading.
    // The attached property is given the planner as its component and the prop string as its
    // property name, and the same string becomes the object name.
    auto* edit = new Edit(parent);
    edit->BeginLoading();
    edit->setObjectName(prop);
    edit->AttachedProperty().SetComponent(planner);
    edit->AttachedProperty().SetProp(prop);
    edit->SetCaption(caption);
    edit->SetFlat(fsBevel);
    // The border and the label share the palette's Dark colour, so both follow the current style's
    // shadow tone.
    const QColor shadow = edit->palette().color(QPalette::Dark);
    edit->SetBorderColor(shadow);
    edit->SetLabelColor(shadow);
    QFont captionFont = edit->font();
    edit->SetCaptionFont(captionFont);
    QPalette p = edit->palette();
    edit->setPalette(p);
    // Only the width comes from the caller (420 by default); the height is taken from the edit's
    // own size hint.
    edit->resize(width, edit->sizeHint().height());
    edit->Loaded();
    return edit;
}

// Returns the box without calling Loaded. Every caller adds its children first and then calls
// Loaded, which hooks the children, sorts them and runs the first alignment.
TKerrowGroupBox* columnBox(QWidget* parent, const char* caption) {
    auto* box = new TKerrowGroupBox(parent);
    box->BeginLoading();
    box->setTitle(caption);
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    // With a border width of 5 and an inner border of 10, AlignRect insets the aligned children by
    // 15 pixels on every side of the contents rect.
    box->SetBorderWidth(5);
    box->SetInnerBorder(10);
    return box;
}

/// Children of a group box keep the application's normal font.
template <class W> W* plain(W* widget) {
    QFont f = QApplication::font();
    f.setBold(false);  // set explicitly, or the box's bold is inherited
    widget->setFont(f);
    return widget;
}

/// Discount images: a small badge per whole percent (index = percent + 3).
void fillDiscountImages(TKerrowImageList& images) {
    // Makes 104 badges. Indices 0 to 2 stay empty and index i from 3 to 103 shows the number i -
    // 3, so 0 to 100 percent is covered; for example, a 15 percent discount maps to index 18.
    for (int i = 0; i < 104; ++i) {
        // The pixmap is filled with transparency first, because a new QPixmap's pixels are
        // uninitialised.
        QPixmap badge(16, 16);
        badge.fill(Qt::transparent);
        if (i >= 3) {
            // The painter lives only inside this block, so painting has ended before the badge is
            // copied into the list.
            QPainter p(&badge);
            p.setRenderHint(QPainter::Antialiasing);
            p.setBrush(QColor(200, 40, 40));
            p.setPen(Qt::NoPen);
            p.drawEllipse(1, 1, 14, 14);
            p.setPen(Qt::white);
            QFont f;
            f.setPixelSize(8);
            f.setBold(true);
            p.setFont(f);
            p.drawText(badge.rect(), Qt::AlignCenter, QString::number(i - 3));
        }
        images.Add(badge);
    }
}

// Holds what build creates. The container and the planner have no Qt parent, so the unique_ptrs
// keep them alive. The pages control belongs to the window through Qt parenting. Because members
// are destroyed in reverse order, the window goes before the planner and the planner before the
// container.
struct Gallery {
    std::unique_ptr<TDataContainer> container;
    std::unique_ptr<TVynPlannerController2> planner;
    std::unique_ptr<QWidget> window;
    TXPageControl* pages = nullptr;
};

// build calls this as soon as both objects exist, before the contact dataset is opened and before
// the pages are built.
void linkPlanner(TVynPlannerController2& c, TDataContainer& d) {
    LinkPlannerTables(c, d.Tables(), TPlannerLinks::All);
}

// Puts two group boxes side by side: the size box stretches with factor 1, while the selection box
// keeps a fixed width.
QWidget* wizardPage(TVynPlannerController2* planner, TDataContainer& d) {
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);

    // The antenna size page: a column of property edits, the hint label and the
    // picture aligned right.
    auto* sizeBox = columnBox(page, " Antenna Size");
    // These moves are 22 pixels apart, but once the box is loaded with its column enabled,
    // layoutColumnControls restacks the unaligned visible children by their y order. They start at
    // top 30 with a 1-pixel gap, and the hint label at y 140 stays last.
    plain(propertyEdit<TYARVPropertyEdit>(sizeBox, planner, "AntennaSize", "Antenna Size:"))->move(20, 30);
    plain(propertyEdit<TYARVPropertyEdit>(sizeBox, planner, "TypeApproval", "Type Approval:"))->move(20, 52);
    plain(propertyEdit<TYARVPropertyEdit>(sizeBox, planner, "Band", "Frequency Band:"))->move(20, 74);
    plain(propertyEdit<TYARVPropertyEdit>(sizeBox, planner, "Polarization", "Polarization:"))->move(20, 96);
    plain(propertyEdit<TYARVPropertyEdit>(sizeBox, planner, "DeIce", "Reflector Heating:"))->move(20, 118);
    // The hint holds two alternative captions; the OnChange handler below picks which one is
    // active.
    auto* hint = plain(new TKerrowLabel(sizeBox));
    hint->SetCaption("Pick a size: the picture follows the planner; the de-icing choice picks this hint.");
    hint->SetCaptions({"A controller is required with a selection of Anti-icing pads.",
                       "A controller is required with the selection of a Walton Snow Shield."});
    hint->setWordWrap(true);
    hint->setGeometry(20, 140, 420, 40);
    // As the wizard does: the hint's line follows the de-icing selection.
    planner->OnChange.set([planner, hint](TObject*) {
        hint->SetActiveCaption(planner->DeIceOptionIsSnowShield() ? 1 : planner->DeIce() == diAntiIcingPads ? 0 : -1);
    });
    // Right alignment keeps the picture out of the column stack; the box's alignment pass places
    // it inside AlignRect instead.
    auto* picture = new TKerrowImage(sizeBox);
    picture->setObjectName("imgAntenna");
    picture->resize(130, 150);
    picture->SetProportional(true);
    picture->SetCenter(true);
    picture->SetImageInfo(d.Tables().ImageInfo);
    picture->SetVynController(planner);
    sizeBox->SetChildAlign(picture, alRight);
    // Loaded later runs AlignControls, which stacks the column using this top, left edge and gap.
    sizeBox->ColumnInfo().SetTop(30);
    sizeBox->ColumnInfo().SetLeftEdge(20);
    sizeBox->ColumnInfo().SetRowGap(1);
    sizeBox->ColumnInfo().SetEnabled(true);
    sizeBox->Loaded();
    layout->addWidget(sizeBox, 1);

    // This box never enables its column info, so layoutColumnControls returns early and its
    // children keep the geometries set below.
    auto* selectionBox = columnBox(page, " Antenna Selection ");
    // propertyEdit has already called Loaded on this edit, so a second BeginLoading/Loaded pair
    // wraps the settings that only a part edit has.
    auto* antenna = plain(propertyEdit<TPartEdit>(selectionBox, planner, "AntennaSelection", "Antenna Selection:"));
    antenna->BeginLoading();
    antenna->SetListOfMaterials(d.LOMNodeData());
    antenna->SetErrorMessage("No Matching Part");
    antenna->SetDescriptionFont(antenna->font());
    antenna->SetDescription("No Matching Part");
    antenna->Loaded();
    // This geometry replaces the 420-pixel width that propertyEdit set.
    antenna->setGeometry(16, 30, 400, 103);
    auto* bullets = plain(new TKerrowListView(selectionBox));
    bullets->BeginLoading();
    bullets->SetColumns({"Antenna Description Bullets"});
    bullets->SetLOMNodeData(d.LOMNodeData());
    bullets->SetVynPlannerController(planner);
    bullets->Loaded();
    bullets->setGeometry(16, 140, 400, 150);
    auto* message = plain(new TKerrowPanel(selectionBox));
    message->SetBevelOuter(bvLowered);
    message->SetInnerBorder(4);
    message->SetCaption("A feed system is included as part of a type approved antenna.");
    message->setGeometry(16, 296, 400, 30);
    selectionBox->Loaded();
    // 432 leaves 16 pixels on each side of the 400-pixel children placed at x 16.
    selectionBox->setFixedWidth(432);
    layout->addWidget(selectionBox);
    return page;
}

// Each of the ten fields gets a right-aligned label at x 20 and an edit at x 136, one row every 28
// pixels from y 30, so the last row starts at y 282.
QWidget* contactPage(TDataContainer& d) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* box = columnBox(page, " Contact Information ");
    auto* source = d.component<TDataSource>("ContactDataSource");
    const std::pair<const char*, const char*> fields[] = {
        {"CompanyName", "Company Name:"}, {"Contact", "Contact:"}, {"Address1", "Address1:"},
        {"Address2", "Address2:"}, {"City", "City:"}, {"State", "State:"}, {"ZipCode", "Zip:"},
        {"Country", "Country:"}, {"Phone", "Phone:"}, {"Fax", "Fax:"}};
    int y = 30;
    for (const auto& [field, caption] : fields) {
        auto* label = plain(new QLabel(caption, box));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setGeometry(20, y, 110, 22);
        auto* edit = plain(new TEIDbEdit(box));
        edit->setDataSource(source);
        edit->setDataField(field);
        edit->Border().SetColor(edit->palette().color(QPalette::Base));
        edit->Border().SetFlat(false);
        edit->Border().SetFocused(bsBevel);
        edit->Border().SetUnFocused(bsBevel);
        edit->setGeometry(136, y, 300, 22);
        y += 28;
    }
    // The column is not enabled here either, so Loaded keeps these hand-placed rows.
    box->Loaded();
    layout->addWidget(box);
    return page;
}

// The category tree takes the left side and the parts list fills the rest. Picking a tree item
// refills the list with that node's parts.
QWidget* explorerPage(TVynPlannerController2* planner, TDataContainer& d, TKerrowImageList* images) {
    auto* page = new TKerrowPanel;
    page->SetBevelOuter(bvNone);
    page->SetInnerBorder(6);
    auto* tree = new TVynTreeView(page);
    // The 230-pixel width sets the tree's column; its height is left to the panel's left
    // alignment.
    tree->resize(230, 10);
    tree->SetLOMNodeData(d.LOMNodeData());
    tree->SetOptionsData(d.Tables().OptionsData);
    tree->SetVynPlannerController(planner);
    // Called last, once the node data, options data and planner have all been set.
    tree->RebuildFromDatabaseRoot();
    page->SetChildAlign(tree, alLeft);
    auto* parts = new TKerrowListView(page);
    parts->BeginLoading();
    parts->SetColumns({"Part #", "Description", "Price "});
    parts->SetUpdatePriceColumn(true);
    parts->SetLOMNodeData(d.LOMNodeData());
    parts->SetSmallImages(images);
    parts->Loaded();
    parts->setColumnWidth(0, 120);
    parts->setColumnWidth(1, 330);
    page->SetChildAlign(parts, alClient);
    // The parts list is the connection's context object, so the handler is dropped when the list
    // is destroyed. A null item, or an item without a node, leaves the list empty.
    QObject::connect(tree, &QTreeWidget::currentItemChanged, parts, [parts](QTreeWidgetItem* item) {
        parts->ClearItems();
        TLOMBaseNode* node = TVynTreeView::NodeOf(item);
        if (!node) return;
        for (int i = 0; i < node->Parts().Count(); ++i) {
            TLOMEntry* e = node->Parts().Items(i);
            // Each row holds the part number, the description and an empty price column, with the
            // entry attached. RefreshPrices runs once after the loop.
            parts->AddItem(toQString(std::string(e->PartNo())), {toQString(std::string(e->Desc())), QString()}, e);
        }
        parts->RefreshPrices();
    });
    // Show a category with a discounted part, as the explorer would after a schedule.
    if (QTreeWidgetItem* top = tree->topLevelItem(0); top && top->childCount() > 0) {
        QTreeWidgetItem* size = top->child(0);
        size->setExpanded(true);
        QTreeWidgetItem* category = size->childCount() > 0 ? size->child(0) : size;
        if (TLOMBaseNode* node = TVynTreeView::NodeOf(category); node && node->Parts().Count() > 0)
            node->Parts().Items(0)->SetDiscount(0.15);
        tree->setCurrentItem(category);
    }
    return page;
}

/// A notebook of two named pages switched through its link by two speed buttons.
QWidget* notebookPage() {
    auto* page = new TKerrowPanel;
    page->SetBevelOuter(bvNone);
    page->SetInnerBorder(6);
    auto* buttons = new TKerrowPanel(page);
    buttons->SetInnerBorder(2);
    // Only the height of 34 matters, because top alignment sets the width.
    buttons->resize(10, 34);
    page->SetChildAlign(buttons, alTop);
    auto* notebook = new QStackedWidget(page);
    page->SetChildAlign(notebook, alClient);
    for (const char* name : {"Codes", "Groups"}) {
        auto* sheet = new TKerrowPanel;
        // The object names match the strings the buttons later pass to SetActivePage.
        sheet->setObjectName(name);
        sheet->SetBevelOuter(bvLowered);
        sheet->SetCaption(QString("Notebook page \"%1\"").arg(name));
        notebook->addWidget(sheet);
    }
    // The link has no Qt parent. Each button's lambda holds a shared_ptr copy, so the link lives
    // until the last of those connections is dropped.
    auto link = std::make_shared<TNoteBookControl>();
    link->SetNoteBook(notebook);
    for (const char* name : {"Codes", "Groups"}) {
        auto* button = new TAlignSpeedButton(buttons);
        button->SetAutoEdges(6);
        button->SetAutoWidth(true);
        button->SetCaption(name);
        button->resize(button->width(), 26);
        button->SetAlign(alLeft);
        QObject::connect(button, &QAbstractButton::clicked, button, [link, name] { link->SetActivePage(name); });
    }
    return page;
}

Gallery build(const std::string& root) {
    Gallery g;
    // Paths are set first, then the planner is started, then the container is created. Load errors
    // only go to stderr, and the gallery is built regardless.
    initFrameworkPaths(root);
    startPlanner();
    g.container = std::make_unique<TDataContainer>(nullptr);
    for (int i = 0; i < g.container->LoadErrors().Count(); ++i)
        std::cerr << "controls-demo: " << g.container->LoadErrors()[i] << "\n";
    g.planner = std::make_unique<TVynPlannerController2>(nullptr);
    linkPlanner(*g.planner, *g.container);
    // The contact dataset is opened only if it exists and is not already active, and this happens
    // before the contact page binds its edits.
    if (auto* contacts = g.container->component<TAttachPropDataSet>("ContactInfoDataset"); contacts && !contacts->Active())
        contacts->Open();

    g.window = std::make_unique<QWidget>();
    g.window->setWindowTitle("Vyn Planner controls");
    g.window->resize(1060, 600);
    // The image list is parented to the window, so it outlives the explorer page that shows its
    // badges.
    auto* images = new TKerrowImageList(g.window.get());
    images->BeginLoading();
    fillDiscountImages(*images);
    images->Loaded();

    auto* frame = new QVBoxLayout(g.window.get());
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    auto* menu = new QMenu(g.window.get());
    QMenu* file = menu->addMenu("&File");
    file->addAction("&New Planner");
    file->addAction("&Open...");
    menu->addMenu("&View")->addAction("&Explorer");
    QMenu* hidden = menu->addMenu("&Tools");
    menu->addMenu("&Help")->addAction("&About");
    auto* bar = new TMenuBar(g.window.get());
    bar->SetMenu(menu);
    hidden->menuAction()->setVisible(false);  // its button hides
    frame->addWidget(bar);

    auto* tools = new TKerrowPanel(g.window.get());
    tools->SetInnerBorder(2);
    tools->setFixedHeight(34);
    // Each toolbar button is aligned left in creation order; the search edit aligns itself to the
    // right.
    for (const char* caption : {"New", "Open", "Print Preview"}) {
        auto* button = new TAlignSpeedButton(tools);
        button->SetAutoEdges(6);
        button->SetAutoWidth(true);
        button->SetCaption(caption);
        button->resize(button->width(), 26);
        tools->SetChildAlign(button, alLeft);
    }
    auto* search = new TQuarnAlignEdit(tools);
    search->setPlaceholderText("Part number");
    search->resize(180, 26);
    search->SetAlign(alRight);
    frame->addWidget(tools);

    // Five tabs in all. The last one is the disabled label, which the screenshot loop skips.
    g.pages = new TXPageControl(g.window.get());
    g.pages->SetFlat(true);
    g.pages->addTab(wizardPage(g.planner.get(), *g.container), "Wizard controls");
    g.pages->addTab(contactPage(*g.container), "Contact");
    g.pages->addTab(explorerPage(g.planner.get(), *g.container, images), "Explorer");
    g.pages->addTab(notebookPage(), "Notebook");
    auto* disabled = new QLabel("Never shown: this page is disabled.");
    disabled->setEnabled(false);
    g.pages->addTab(disabled, "Preview (disabled)");
    frame->addWidget(g.pages, 1);

    // Initialization and the sample selections run after every page exists, so the hint's OnChange
    // handler is already installed.
    g.planner->InitializePlanner();
    // A Ku-band 1.2 m station, so the antenna list and its bullets have something to show.
    g.planner->SetBand(TBand::Ku);
    // The sample part number is set only if no antenna part is chosen at this point.
    if (g.planner->GetPartNumber(kAntennaSelection).empty()) g.planner->SetPartNumber(kAntennaSelection, "ANT12-KU-FX");
    // The sample contact is written only when the dataset is open and has a CompanyName field;
    // both fields change in one Edit/Post pair.
    if (auto* contacts = g.container->component<TAttachPropDataSet>("ContactInfoDataset"); contacts && contacts->Active()) {
        if (TField* f = contacts->FindField("CompanyName")) {
            contacts->Edit();
            f->SetAsString("Kerrow Earth Station Services");
            contacts->FieldByName("City")->SetAsString("Dayton");
            contacts->Post();
        }
    }
    return g;
}

}  // namespace
}  // namespace vyn

int main(int argc, char** argv) {
    using namespace vyn;
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Gallery of the Vyn Planner control library");
    parser.addHelpOption();
    const QCommandLineOption rootOption("root", "Application folder (data/, images/, Discounts/).", "DIR");
    const QCommandLineOption pageOption("page", "Page to show first (0-based).", "N", "0");
    const QCommandLineOption shotOption("screenshot",
                                        "Save a picture of the window to FILE (and of each further page to FILE-N.png).",
                                        "FILE");
    const QCommandLineOption quitOption("quit-after-ms", "Quit after MS milliseconds.", "MS");
    parser.addOptions({rootOption, pageOption, shotOption, quitOption});
    parser.process(app);

    // A given root is normalised and gets a trailing delimiter; without the option, the
    // executable's folder is used.
    const std::string root = parser.isSet(rootOption)
                                 ? IncludeTrailingPathDelimiter(normalizePath(fromQString(parser.value(rootOption))))
                                 : executableFolder();
    // The platform object outlives the inner block, so every gallery object is gone before
    // setPlatform(nullptr).
    TQtPlatform platform;
    setPlatform(&platform);
    int code = 0;
    {
        // The gallery lives in this inner scope so that it is destroyed before the platform is
        // cleared.
        Gallery g = build(root);
        g.pages->setCurrentIndex(parser.value(pageOption).toInt());
        g.window->show();
        if (parser.isSet(shotOption)) {
            // Bind the controls (their binding runs from the event loop) before drawing.
            QTimer::singleShot(50, g.window.get(), [&] {
                const QString file = parser.value(shotOption);
                // Saves pages 0 to count-2. Page 0 uses FILE as given, and page i uses FILE with
                // ".png" replaced, so shot.png gives shot-2.png for i = 1.
                for (int i = 0; i < g.pages->count() - 1; ++i) {
                    g.pages->setCurrentIndex(i);
                    // Processing events lets the switched page lay out and paint before grab reads
                    // it.
                    QApplication::processEvents();
                    const QString name = i == 0 ? file : QString(file).replace(".png", QString("-%1.png").arg(i + 1));
                    if (!g.window->grab().save(name)) std::cerr << "controls-demo: cannot write " << name.toStdString() << "\n";
                }
                // Puts the page back to the one requested with --page.
                g.pages->setCurrentIndex(parser.value(pageOption).toInt());
            });
        }
        if (parser.isSet(quitOption)) QTimer::singleShot(parser.value(quitOption).toInt(), &app, &QApplication::quit);
        code = app.exec();
        g.planner->OnChange.clear();  // the hint goes with the window
        // The window and the controls bound to the planner are destroyed first, then the planner;
        // the container follows when g leaves scope.
        g.window.reset();
        g.planner.reset();
    }
    setPlatform(nullptr);
    return code;
}

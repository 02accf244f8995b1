// sales_contact_dialog.h - TfrmSalesContactInformation: two pages of property-edit
// controls bound to the dialog's own sales contact information; OK or Cancel.
//
//   registerSalesContactDialog();               // once, at start
//   container.SalesContactInformation()->Edit(); // shows it on copies of the values
#pragma once

#include <vector>

#include <QDialog>

class QPushButton;
class QTabWidget;

namespace vyn {

class TSalesContactForm;
class TYARVPropertyEdit;

class TfrmSalesContactInformation : public QDialog {
public:
    /// The controls are bound to `form`'s "SalesContactInformation1".
    explicit TfrmSalesContactInformation(TSalesContactForm& form, QWidget* parent = nullptr);

    QTabWidget* PageControl1() const { return pages_; }
    /// Every field's control, page by page in tab order.
    const std::vector<TYARVPropertyEdit*>& Fields() const { return fields_; }
    QPushButton* OKButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    /// Enter in a field is OK, as in any dialog: the field keeps it otherwise.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTabWidget* pages_;
    std::vector<TYARVPropertyEdit*> fields_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

/// Registers the dialog under "TfrmSalesContactInformation", so that Edit of a
/// sales contact information shows it.
void registerSalesContactDialog();

}  // namespace vyn

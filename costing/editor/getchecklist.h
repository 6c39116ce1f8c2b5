#pragma once
// "Választás": ticks any subset of a list of texts; the caller fills the
// list, shows the dialog and reads the ticked items.

#include "framework/tervixformdevexunit.h"
#include "ui_getchecklist.h"

#include <QString>
#include <QStringList>

#include <memory>

class QListWidget;

class TGetCheckListForm : public TTervixDevExForm, public Ui::TGetCheckListForm {
    Q_OBJECT
public:
    explicit TGetCheckListForm(QObject* AOwner = nullptr);
    ~TGetCheckListForm() override;

    void AddItem(const QString& Text, bool Checked);
    // The ticked items' texts in list order.
    QStringList Kijeloltek() const;
    // "Mind" (tag 0) ticks every item, "Egy se" (tag 1) clears every one.
    void MindClick(QObject* Sender);

private:
    void Init();
};

namespace GetCheckList {

// A new dialog with the items, all ticked; on OK Kijelolt gets the ticked
// ones and the result is true, on "Mégsem" nothing is read.
bool Valasztas(const QStringList& Elemek, QStringList& Kijelolt, const QString& Cim = QString());

}  // namespace GetCheckList

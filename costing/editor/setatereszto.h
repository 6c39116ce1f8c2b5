#pragma once
// The second-paper picker ("Anyag választás"): the part's second material
// (the columns ending in "2") from the sheet paper master, with the sheet
// picker's list, filter, modes and name suggestions but no cut size or
// price copy; one shared instance (SetAtereszto::GetSetAteresztoForm).

#include "costing/editor/anyagvalaszto.h"
#include "framework/tervixformdevexunit.h"
#include "ui_setatereszto.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxDBComboBox;
class TcxDBTextEdit;
class TcxGrid;
class TcxGridDBTableView;

namespace SetAtereszto {

// The engine's description; Tekercs: a roll, whose height is never copied.
TAnyagValasztoLeiras AteresztoLeiras(std::function<bool()> Tekercs);

}  // namespace SetAtereszto

class TSetAteresztoForm : public TTervixDevExForm, public Ui::TSetAteresztoForm {
    Q_OBJECT
public:
    explicit TSetAteresztoForm(QObject* AOwner = nullptr);
    ~TSetAteresztoForm() override;

    TDataSet* dsTagDataSet = nullptr;
    Tpapirmodositvedett PapirModos = pmSemmi;
    bool Tekercs = false;
    TDataSource* dsTag;
    TAnyagValaszto& Valaszto() { return *FValaszto; }

    TcxGridDBTableView* TableView1;

    void FormShow();
    void Szures();
    void KeszletClick();
    // Closes with cancel; a confirmed remnant makes Eredmeny() "changed".
    void MaradekClick();
    // The customer system: an article (its price in the home currency) and
    // the article's current price, both refusing a currency without rate.
    void KeresesClick();
    void ArFrissitesClick();
    TValasztasEredmeny Eredmeny() const { return FEredmeny; }
    void SetEredmeny(TValasztasEredmeny Value) { FEredmeny = Value; }
    QStringList NevJavaslatok() const { return FNevek; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Festes();
    void KeszletAtvetel(const TDataSet& Cikk);
    std::unique_ptr<TAnyagValaszto> FValaszto;
    QStringList FNevek;
    TValasztasEredmeny FEredmeny = TValasztasEredmeny::Megsem;
    bool FMegjelenites = false;
};

namespace SetAtereszto {

TSetAteresztoForm* GetSetAteresztoForm();
void SetAteresztoFormFelszabaditas();
TValasztasEredmeny SetAteresztoValasztasEredmeny(TDataSet* Tag, Tpapirmodositvedett Mod, bool Tekercs);
// True on "OK", and after a remnant written into the part.
bool SetAteresztoValasztas(TDataSet* Tag, Tpapirmodositvedett Mod, bool Tekercs);

}  // namespace SetAtereszto

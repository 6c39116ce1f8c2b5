#pragma once
// The calculation editor: one calculation with its job parts, the new-part
// buttons the technologies register, and the part operations. One shared
// instance for the program (Munka::GetMunkaForm); what it does to the
// database is in munkatagok.h.

#include "costing/editor/munkatagok.h"
#include "framework/tervixformdevexunit.h"
#include "ui_munka.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class TDataSet;
class TDataSource;
class TTervixEditTagList;
class TTervixQuery;
class TcxDBCheckBox;
class TcxDBComboBox;
class TcxDBLookupComboBox;
class TcxDBRadioGroup;
class TcxDBTextEdit;
class TcxGridDBColumn;
class TcxTervixDBComboBox;
class TcxDBTreeList;
class TcxGrid;
class TcxGridDBTableView;

namespace Munka {
struct TMunkaKtgLista;
}

class TMunkaForm : public TTervixDevExForm, public Ui::TMunkaForm {
    Q_OBJECT
public:
    explicit TMunkaForm(QObject* AOwner = nullptr);
    ~TMunkaForm() override;

    TTervixQuery* qMunka;
    TDataSource* dsMunka;
    TTervixQuery* qTag;
    TDataSource* dsTag;
    // The active cost items of the OFKÜ combo (the customer edition).
    TTervixQuery* qOfku;
    // The edit procedures of the part editors, in registration order.
    std::unique_ptr<TTervixEditTagList> EditTagList;
    // A part editor sets it during an edit to have the next part opened.
    bool KovetkezoTagEdit = false;

    // The hard-cover board items of the calculation (technology 1).
    TTervixQuery* qKTabla;
    TDataSource* dsKTabla;
    TcxGridDBTableView* tvKTabla;
    TcxDBTreeList* tlTagok = nullptr;   // the customer edition's part tree
    TcxGridDBTableView* TableView1;
    TcxGridDBColumn *colOldal, *colPapirnev, *colPapirsuly, *colFelulet, *colPapirz, *colDb;
    // The slot of the calculation's cost list.
    // The customer edition's new parts.

    // Once, after creation: the installation's variants and the
    // technologies' registration.
    void InitMunkaForm();
    // A new button of the new-part group, in the order of the calls; the
    // caller sets its caption and click.
    TButton* AddUjTechGomb();
    const QList<TButton*>& UjTechGombok() const { return FUjTechGombok; }

    // The calculation opened for editing without showing the window: false
    // (with "A kalkuláció nem található!") when it does not exist.
    // In job-bag context the title edits TaskaDataSet's row when given.
    bool Megnyitas(int Kod, const QString& Caption, TMunkaFormMod Mod, TDataSet* TaskaDataSet = nullptr);
    MunkaTagok::TMunkaSzerkesztes& Szerkesztes() { return FSzerkesztes; }
    bool Szerkesztheto() const { return FSzerkesztheto; }
    // The calculation of the last opening is a kit: the kit editor shows it.
    bool Kitnek() const { return FKitnek; }

    // The part list again on its current part (on NewKod when > 0, which
    // marks a change); the part buttons follow the editable flag.
    void SetGombok(int NewKod);

    void btnModositClick();
    void btnMasolClick();
    void btnTorlesClick();
    void btnVegereClick();
    void FelLeClick(bool Fel);
    void btnKotformaClick();
    void btnCimClick();
    void btnArakClick();
    // The imposition view of the current part; its choice is stored.
    void btnKilovesClick();
    // The plausibility check of the current part.
    void btnEllenorzesClick();
    // The standard sizes (also F2 in a size edit): the chosen size becomes
    // the calculation's and the parts of the old size follow it.
    void MeretValasztasClick();
    // "Sablonként": a template copied from the calculation; its code.
    int btnSablonClick();
    // The model letters with the quote's or the job bag's number, customer
    // and title.
    void btnModellClick();
    // The material voucher of the calculation.
    void btnAnyagutalvanyClick();
    // The customer edition: a new top-level part (binding part, roll) or a
    // child of the current one ("Következő", "Csak vágás").
    void UjTag488(bool KotesTag, bool Tekercs);
    void GyerekTag488(bool CsakVagas);
    // The collecting boxes: their text, their calculation and their removal.
    void DobozokFrissites();
    void btnDobozokClick();
    void btnDobozTorlesClick();
    // The board items: "Új sor" (the add dialog), "Módosítás" (the row
    // editor; without rows the add dialog), "Törlés" (after the question; a
    // failure is shown).
    void btnKTablaUjClick();
    void btnKTablaModositasClick();
    void btnKTablaTorlesClick();
    void MennyisegBelepes();
    void MennyisegKilepes();
    // The close of the window: the approval cleared after a change.
    void Bezaras();

protected:
    // A double click on the empty part list starts the first visible
    // new-part button.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Init();
    // A changed cost-item master reloads the OFKÜ list.
    void TervixErtesites(TTervixEsemenyTipus ATipus, const QVariant& AParams);
    int AktTag() const;
    void TagModositas(int Kod);
    void Hiba(const std::exception& e);
    void TagGombok();
    MunkaTagok::TMunkaSzerkesztes FSzerkesztes;
    QList<TButton*> FUjTechGombok;
    QWidget* FListaTerulet = nullptr;
    bool FSzerkesztheto = false;
    bool FInicializalva = false;
    bool FKitnek = false;
    TMunkaFormMod FMod = mfmAjanlat;
    // The job bag's data set of the caller and the form's source over it.
    QPointer<TDataSet> FEzLegyenATaskaDataSet;
    TDataSource* FTaskaDSO = nullptr;
    void Lathatosag(TMunkaFormMod Mod);
    std::unique_ptr<Munka::TMunkaKtgLista> FKtgLista;
    int FRegiPld = 0;
};

namespace Munka {

// The shared editor, made and initialised on the first call.
TMunkaForm* GetMunkaForm();
// Frees the shared editor (the program's end, tests).
void MunkaFormFelszabaditas();
// Opens the calculation modally; false when it does not exist.
bool MunkaModositas(int Kod, const QString& Caption, TMunkaFormMod Mod, TDataSet* TaskaDataSet = nullptr);

// The calculation's cost list, made in its slot by the part editors'
// cost-list frame (subsystem 9 assigns it); Valtozott is called after the
// user changed its lines.
struct TMunkaKtgLista {
    std::function<void(int Kod, bool Szerkesztheto)> Setenabled2;
    std::function<void()> KtgFrameOff;
    // The broker's material lines of the bound calculation shown.
    std::function<void()> SetBrokerAnyag;
    // Posts a pending edit of its lines; opens its lines again.
    std::function<void()> Mentes;
    std::function<void()> Ujranyitas;
};
// The calculation row of the open editor, read by the part editors.
extern TDataSet* AktMunka;

}  // namespace Munka

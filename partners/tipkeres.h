#pragma once
// The partner query "Partner lekérdezés": partners filtered by label,
// account manager, name, code, remark, billing name, country, country type,
// recording date, terms state, company size and invoiced amount, with the
// custom-field filter, saved filter sets and the exports.

#include "framework/tervixformdevexunit.h"
#include "ui_tipkeres.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class TDataSource;
class TElemzoGrid;
class TLayoutControl;
class TTervixQuery;
class TcxGrid;
class TcxGridDBColumn;
class TcxGridDBTableView;
class TcxTervixEgyeniMezoButton;

namespace TipKeres {

// The ticked filters of the form and their values.
struct TPartnerSzuro {
    bool Tipus = false;
    int TipusKod = 0;
    bool Arbevetel = false, Letszam = false;
    double ArbevetelTol = 0, ArbevetelIg = 0, LetszamTol = 0, LetszamIg = 0;
    bool Kiszamlazott = false;
    QDate SzamlaTol, SzamlaIg;
    bool OrszagTipus = false;
    bool CsakKulfoldiek = false;   // else the type of OrszagTipusIndex
    int OrszagTipusIndex = 0;
    bool Nev = false, Barhol = false;
    QString NevSzoveg;
    bool TervixID = false;
    double Kod = 0;
    bool Kapcsolattarto = false;
    int Felhasznalo = 0;
    bool Megjegyzes = false;
    QString MegjegyzesSzoveg;
    bool SzamlazasiNev = false;
    QString SzamlazasiNevSzoveg;
    bool Orszag = false;
    QString OrszagSzoveg;
    bool Rogzitve = false;
    QDate RogzitveTol, RogzitveIg;
    enum TAszf { aszfNincs, aszfLejart, aszfLejar };
    bool Aszf = false;
    TAszf AszfMod = aszfNincs;
    QDate AszfTol, AszfIg;
    // The custom-field button's condition (" and p.code in (...)"), made by code.
    QString EgyeniMezoFeltetel;
};

// An SQL text with the values of its :name parameters.
struct TParameteresSQL {
    QString SQL;
    QStringList Nevek;
    QVariantList Ertekek;
    void Kotes(TTervixQuery* Query) const;
};

// The list of "START".
TParameteresSQL ListaSQL(const TPartnerSzuro& Szuro);
// A row per live partner and contact; Szurt: with the filters, the label and
// the invoiced sum ("Exportálás nevekkel"), else none ("Teljes lista nevekkel").
TParameteresSQL NevesExportSQL(const TPartnerSzuro& Szuro, bool Szurt);
// Every column of the live partners ("Teljes export").
QString TeljesExportSQL();
// A temporary table of the live partners of these codes (code, company,
// city, street, zip) with an index on code; its name.
QString KodokTemporalisTablaba(const QList<int>& Kodok);

// The saved filter sets of the form (assigned by their unit; unassigned,
// nothing happens): open the sets of a form, clear its filter boxes.
void LekerdezesParameterKezeloMegnyitasProc(QWidget* Form);

}  // namespace TipKeres

class TTipKeresForm : public TTervixDevExForm, public Ui::TTipKeresForm {
    Q_OBJECT
public:
    explicit TTipKeresForm(QObject* AOwner = nullptr);
    ~TTipKeresForm() override;

    QPointer<QWidget> FHivo;   // the calling partner editor
    TTervixQuery* qLista;
    TDataSource* dsLista;
    TcxGridDBTableView* TableView1;
    TcxGridDBColumn* colSzamlazott;
    TcxTervixEgyeniMezoButton* btnEgyeniMezo = nullptr;

    // The ticked filters as the builder takes them.
    TipKeres::TPartnerSzuro Szuro() const;
    void CimkeFrissites();
    void StartClick();
    void ExportClick();
    // Tag 0: "Exportálás nevekkel", 1: "Teljes lista nevekkel".
    void ExportNevekkelClick(int Tag);
    void TeljesExportClick();
    void ExportEgyeniMezokkelClick();
    void VovidevClick();
    void SzurokClick();
    void TorlesClick();
    int ValasztottKod() const;

protected:
    void DoShow() override;

private:
    void Init();
};

namespace TipKeres {

// The query for the calling editor: the chosen partner's code on OK, -1
// otherwise. One form for the run; a nested call gets a form of its own.
int PartnerLekerdezes(QWidget* Hivo);
// Frees the run's form (end of the program, tests).
void PartnerLekerdezesFelszabaditas();
// The run's form (null before the first call).
TTipKeresForm* KozosForm();

}  // namespace TipKeres

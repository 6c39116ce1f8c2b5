#pragma once
// Saved filter sets of list forms: the state of a filter panel stored under a
// name in the per-user settings file (one section per program and form),
// dates relative to the day of saving, and the dialog "Keresés beállítások"
// that saves, refreshes, deletes and restores them.

#include "framework/tervixformdevexunit.h"
#include "ui_tervix_lekerdezes_parameter_kezelo.h"

#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class QWidget;
class TClientDataSet;
class TDataSource;
class TIniFile;
class TcxGrid;
class TcxGridDBTableView;

struct TLPK_KeresesParameter {
    QString Prefix;
    QPointer<QWidget> Root;   // the filter group
};
using TLPK_KeresesParameterek = QList<TLPK_KeresesParameter>;

// One filter control found under a root group.
class TKeresoElem {
public:
    QString Prefix;
    QPointer<QWidget> Group;
    QPointer<QWidget> Control;
    // Prefix.group.control; empty when the group or the control has no name.
    QString Teljes_Nev() const;
};

// A field of an encoded state: key, value text and type code (empty: null).
class TEParam {
public:
    QString MezoNev;
    QString Ertek;
    QString Tipus;
};

// A saved set as stored: its name, whether its dates are relative, its state.
struct TLPK_Keszlet {
    QString Nev;
    bool RelativDatum = false;
    QString Leiro;
};

namespace Tervix_Lekerdezes_Parameter_Kezelo {

// The filter controls of the groups, each once, in the groups' order.
QList<TKeresoElem> KeresoElemek(const TLPK_KeresesParameterek& Params);
// A control's value as a field (no type and no text when null or empty);
// false for a control that is not a filter control.
bool ElemErteke(QWidget* Control, TEParam& Param);
// Writes a decoded value (null: empty) into the control.
void ElemBeallitasa(QWidget* Control, const QVariant& Ertek);

// The state of the fields as hexadecimal text of the UTF-8 XML document;
// empty when there are no fields. Relative: dates as days from Ma.
QString Kodolas(const QList<TKeresoElem>& Elemek, bool Relativ, const QDate& Ma);
// Restores a state into the fields; a field whose node or control fails is
// skipped. Raises for bad hexadecimal text, a root other than ELEMEK or a
// missing MEZOSZAM, MEZOK or field node.
void Dekodolas(const QString& Leiro, const QList<TKeresoElem>& Elemek, const QDate& Ma);

// The section of a form: program name without extension, "-", and the form
// name (or the class name without a leading "T").
QString SzekcioNev(const QString& Program, QWidget* Form, const QString& FormName);
// The sets of a section; a set whose reading fails is skipped.
QList<TLPK_Keszlet> Betoltes(const TIniFile& Ini, const QString& Szekcio);
// Replaces the section with the sets, numbered 1, 2, ... in list order, and
// writes the file at once (beside it and renamed over it).
void Mentes(TIniFile& Ini, const QString& Szekcio, const QList<TLPK_Keszlet>& Keszletek);

// Unticks every check box of the panel.
void SzuroPipakTorlese(QWidget* Layout);

// Opens the dialog on the filter groups (paired with the prefixes by
// position) without waiting. The integer is ignored.
void LekerdezesParameterKezeloMegnyitas(int Ignored, QWidget* Form, const QStringList& Prefixes,
                                        const QString& FormName, const QList<QWidget*>& Groups);

}  // namespace Tervix_Lekerdezes_Parameter_Kezelo

class Tfrm_LekerdParamKezeles : public TTervixDevExForm, public Ui::Tfrm_LekerdParamKezeles {
    Q_OBJECT
public:
    explicit Tfrm_LekerdParamKezeles(QObject* AOwner = nullptr);
    ~Tfrm_LekerdParamKezeles() override;

    TClientDataSet* cdsParams;
    TDataSource* dsParams;
    TcxGridDBTableView* TableView1;

    TLPK_KeresesParameterek FKeresoParams;
    QString FTeljesSzekcioNev;
    // The day the dates are relative to (today unless a test sets it).
    QDate Ma;

    // Reads the sets of the section into the table.
    void Betoltes();
    void MentesClick();
    void FrissitesClick();
    void OkClick();
    void TorlesClick();
    void SaveAll();

protected:
    void Deactivate() override;
    void DoClose(TCloseAction& Action) override;

private:
    // Runs a button's handler; its error is shown, an abort ends it silently.
    void Kezeles(const std::function<void()>& Kezelo);
    bool FKezelesben = false;
};

#pragma once
// Lead-time sentences from named templates: each "[...]" of a template is
// a date (and an optional hour) the user fills in. The template set is one
// XML text in the option AtfutSablon.

#include "framework/tervixformdevexunit.h"
#include "ui_atfedesisablonform.h"

#include <QDate>
#include <QList>
#include <QString>

#include <memory>

class QComboBox;
class QPlainTextEdit;
class QWidget;
class TButton;
class TClientDataSet;
class TDataSource;
class TcxGrid;
class TcxGridDBTableView;

namespace AtfedesiSablonForm {

// One placeholder of a template: the text before it, its date and hour.
struct TParameter {
    int Id = 0;
    QString Nev;
    QDate Datum;
    QString Ido;   // empty or "01:00" ... "24:00"
};

// The option that holds the template set.
inline constexpr const char* SablonOpcio = "AtfutSablon";

// The built-in set, used while the option is missing or empty.
QString AlapSablonok();
// The rows of a template's placeholders, in order; a row whose id is among
// the previous rows keeps that row's date and hour, the others get Ma.
QList<TParameter> ParameterekEpitese(const QString& Szoveg, const QList<TParameter>& Elozoek, const QDate& Ma);
// The date format's pattern letters as a picture: "é" y, "h" m, "n" d.
QString DFormat(const QString& DatumFormatum);
// The finished sentence: each placeholder replaced by the next row's date
// (and hour); placeholders past the last row are dropped.
QString KeszSzoveg(const QString& Szoveg, const QString& DatumFormatum, const QList<TParameter>& Parameterek);
// After row Index got its date: every later row dated before it takes it.
void DatumTovabbvitel(QList<TParameter>& Parameterek, int Index);

// Shows the window modally; on OK true and the sentence in Szoveg. The
// window is kept for the run with its choices.
bool AtfedesiSablonValasztas(QString& Szoveg);
// Drops the kept window; the next opening reads the option again.
void FormFelszabaditas();

}  // namespace AtfedesiSablonForm

class TAtfedesiSablonForm : public TTervixDevExForm, public Ui::TAtfedesiSablonForm {
    Q_OBJECT
public:
    explicit TAtfedesiSablonForm(QObject* AOwner = nullptr);
    ~TAtfedesiSablonForm() override;

    // Reads the template set; false after showing why it cannot be used.
    bool InitForm();
    // The sentence of the current template and rows.
    QString GetSablon() const;
    // The template set as stored (compact XML).
    QString SablonXml() const;

    TcxGridDBTableView* tvParameterek = nullptr;
    TClientDataSet* cdsParam = nullptr;
    TDataSource* dsParam = nullptr;
    TClientDataSet* cdsOrak = nullptr;
    TDataSource* dsOrak = nullptr;

    void cmbSablonChange();
    void memSablonChange();
    void cmbDatumFormatumChange();
    void btnSzerkesztesClick();
    void btnUjSablonClick();
    void btnAtnevezClick();
    void btnTorolClick();
    void cdsParamAfterPost();

protected:
    void DoClose(TCloseAction& Action) override;

private:
    class TSablonok;
    void SablonokListaja(int Kivalasztott);
    void ParameterekFrissitese();
    QList<AtfedesiSablonForm::TParameter> Parameterek() const;
    void ParameterekBeirasa(const QList<AtfedesiSablonForm::TParameter>& Sorok, int AktualisId);
    bool UjSablon();

    std::unique_ptr<TSablonok> FSablonok;
    bool FSzerkesztes = false;
    // The stored set as it was read, to see another editor's change.
    QString FBetoltottXml;
    bool FToltes = false;
};

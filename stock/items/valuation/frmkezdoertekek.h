#pragma once
// The windows of the opening values: the list of the average-price
// articles' opening rows ("A kezdő időszak értékei / mennyiségei"), the
// edit of one row, the list's filter and the two-step import from a
// TAB-separated text file.

#include "framework/tervixformdevexunit.h"
#include "ui_frmhalmelsoertekek.h"
#include "ui_frmkezdhalmedit.h"
#include "ui_frmkezdoimportalasa.h"
#include "ui_frmkezdhalmszuro.h"

#include <QString>
#include <QStringList>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QStackedWidget;
class TClientDataSet;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

class Tfrm_HalmElsoErtekek : public TTervixDevExForm, public Ui::Tfrm_HalmElsoErtekek {
    Q_OBJECT
public:
    explicit Tfrm_HalmElsoErtekek(QObject* AOwner = nullptr);
    ~Tfrm_HalmElsoErtekek() override;

    QString FCikkSzuro;
    int FRendbenSzuro = 0;
    bool FCsakOlvashato = false;
    TTervixQuery* qLista;
    TDataSource* dsLista;
    TcxGridDBTableView* TableView1;
    QMenu* pmModositas;

    // The missing opening rows first, then the list on the filters, back on
    // the row it stood on.
    void Betoltes();
    void btnSzuresClick();
    void btnSzuroTorlesClick();
    void btnModositasClick();
    void MindRendbenClick();
    void b_import2Click();
    // The article numbers of the listed rows not marked reviewed.
    void TervixPNGButton5Click();

protected:
    void showEvent(QShowEvent* Event) override;

private:
    bool FBetoltve = false;
};

class Tfrm_KezdHalmEdit : public TTervixDevExForm, public Ui::Tfrm_KezdHalmEdit {
    Q_OBJECT
public:
    explicit Tfrm_KezdHalmEdit(QObject* AOwner = nullptr);
    ~Tfrm_KezdHalmEdit() override;

    TTervixQuery* qTetel;

    // Opens the row of the article; false (with the message) without one.
    bool Megnyitas(const QString& Cim, int CikkKod);
    // Writes the three values back and posts; a value that is no number
    // raises the conversion error and nothing is written.
    void btnOKClick();
};

class Tfrm_KezdHalmSzuro : public TTervixDevExForm, public Ui::Tfrm_KezdHalmSzuro {
    Q_OBJECT
public:
    explicit Tfrm_KezdHalmSzuro(QObject* AOwner = nullptr);
    ~Tfrm_KezdHalmSzuro() override;
};

class Tfrm_KezdoImportalasa : public TTervixDevExForm, public Ui::Tfrm_KezdoImportalasa {
    Q_OBJECT
public:
    explicit Tfrm_KezdoImportalasa(QObject* AOwner = nullptr);
    ~Tfrm_KezdoImportalasa() override;

    TClientDataSet* t_temp;
    TDataSource* dsTemp;
    TcxGridDBTableView* TableView1;

    // "Betöltés": asks, picks the file and reads it.
    void btnBetoltesClick();
    // Reads the file into t_temp: without errors the upload page, with
    // errors their list on the first page.
    void Beolvasas(const QString& Fajl);
    // "Az adatbázisba való feltöltés": asks and uploads.
    void btnFeltoltesClick();
    void Feltoltes();
};

namespace KezdoErtekek {

// The list modally, on one article number when given; read-only: no
// "Módosítás" and " (csak olvasható)" in the caption.
void HalmElsoErtekekMegnyitas(const QString& CikkSzuro, bool CsakOlvashato);
// The edit of one opening row; true when saved with "OK".
bool KezdHalmTetelSzerkesztes(const QString& Cim, int CikkKod);
// The filter dialog; true on "OK" with the trimmed article number and the
// chosen state index.
bool KezdHalmSzuroBekeres(QString& CikkSzuro, const QStringList& Elemek, int& RendbenSzuro);
// The import dialog, modally.
void KezdoErtekekImportalasa();

}  // namespace KezdoErtekek

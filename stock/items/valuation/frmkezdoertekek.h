#pragma once
// The windows of the opening values: the list of the average-price
// articles' opening rows ("A kezdő időszak értékei / mennyiségei"), the
// edit of one row, the list's filter and the two-step import from a
// TAB-separated text file.

#include "framework/tervixformdevexunit.h"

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
namespace Ui {
class Tfrm_HalmElsoErtekek;
class Tfrm_KezdHalmEdit;
class Tfrm_KezdHalmSzuro;
class Tfrm_KezdoImportalasa;
}

class Tfrm_HalmElsoErtekek : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_HalmElsoErtekek(QObject* AOwner = nullptr);
    ~Tfrm_HalmElsoErtekek() override;

    QString FCikkSzuro;
    int FRendbenSzuro = 0;
    bool FCsakOlvashato = false;
    TTervixQuery* qLista;
    TDataSource* dsLista;
    TcxGrid* cxGrid1;
    TcxGridDBTableView* TableView1;
    QLineEdit* edCikkSzuro;
    QComboBox* cmbRendben;
    QLabel* lblStatusz;
    QMenu* pmModositas;
    TButton *btnSzures, *btnSzuroTorles, *btnModositas, *btnBezaras;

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
    std::unique_ptr<Ui::Tfrm_HalmElsoErtekek> FUi;
    bool FBetoltve = false;
};

class Tfrm_KezdHalmEdit : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_KezdHalmEdit(QObject* AOwner = nullptr);
    ~Tfrm_KezdHalmEdit() override;

    TTervixQuery* qTetel;
    QLabel* lblCikk;
    QLineEdit *edErtek, *edMennyiseg;
    QCheckBox* cbRendben;
    TButton *btnOK, *btnMegsem;

    // Opens the row of the article; false (with the message) without one.
    bool Megnyitas(const QString& Cim, int CikkKod);
    // Writes the three values back and posts; a value that is no number
    // raises the conversion error and nothing is written.
    void btnOKClick();

private:
    std::unique_ptr<Ui::Tfrm_KezdHalmEdit> FUi;
};

class Tfrm_KezdHalmSzuro : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_KezdHalmSzuro(QObject* AOwner = nullptr);
    ~Tfrm_KezdHalmSzuro() override;

    QLineEdit* edCikkszam;
    QComboBox* cmbRendben;
    TButton *btnOK, *btnMegsem;

private:
    std::unique_ptr<Ui::Tfrm_KezdHalmSzuro> FUi;
};

class Tfrm_KezdoImportalasa : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_KezdoImportalasa(QObject* AOwner = nullptr);
    ~Tfrm_KezdoImportalasa() override;

    TClientDataSet* t_temp;
    TDataSource* dsTemp;
    QStackedWidget* Lapok;
    QLabel *lblFajl, *lblStatusz;
    QPlainTextEdit *mHibak, *mHibak2;
    TcxGrid* cxGrid1;
    TcxGridDBTableView* TableView1;
    TButton *btnBetoltes, *btnFeltoltes, *btnVissza, *btnBezaras;

    // "Betöltés": asks, picks the file and reads it.
    void btnBetoltesClick();
    // Reads the file into t_temp: without errors the upload page, with
    // errors their list on the first page.
    void Beolvasas(const QString& Fajl);
    // "Az adatbázisba való feltöltés": asks and uploads.
    void btnFeltoltesClick();
    void Feltoltes();

private:
    std::unique_ptr<Ui::Tfrm_KezdoImportalasa> FUi;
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

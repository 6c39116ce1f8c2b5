#pragma once
// The outgoing-mail log: the kimenoemail rows of one record or filtered by
// sender, period, recipient and kind; a letter is printed, previewed or
// opened again in the composer.

#include "framework/tervixformdevexunit.h"
#include "ui_kimenoemailek.h"

#include <QString>
#include <QStringList>

#include <functional>

class TcxGridDBTableView;
class TDataSource;
class TTervixQuery;

class TKimenoEmailekForm : public TTervixDevExForm, public Ui::TKimenoEmailekForm {
    Q_OBJECT
public:
    explicit TKimenoEmailekForm(QObject* AOwner = nullptr);
    ~TKimenoEmailekForm() override;

    TTervixQuery* SQL;
    TTervixQuery* Userek;   // the users list the sender's name is looked up in
    TDataSource* dsSQL;
    TcxGridDBTableView* dbView;

    QStringList FTo, FCC, FBCC;

    // The filtered list ("START").
    void Szures();
    // The rows of one record.
    void RekordLevelei(const QString& Tipus, int Kod);
    void btnTorlesClick();
    void btnSzurokClick();
    void btnNyomtatasClick();
    void btnPDFExportClick();
    void btnUjraKuldesClick();
    void SQLCalcFields();

private:
    // Adds the lookup and calculated fields before the first open.
    void MezokHozzaadasa();
    void ReszletekFrissitese();
    bool FMezokKesz = false;
};

namespace KimenoEmailek {

// The kind codes of the kind filter, in its order, and their names there.
const QStringList& TipusKodok();
const QStringList& TipusNevek();
// The display name of a record kind; an empty kind counts as "TSK".
QString FajlTipusNev(const QString& Tipus);
// The recipients' HTML of the list: To, then Cc and Bcc when there are any.
QString CimzettLista(const QString& Cimzettek);

// Shows the mails of one record modally, or "Nincs kimenő e-mail.".
void KimenoEmailekMutatasa(const QString& Tipus, int Kod);


}  // namespace KimenoEmailek

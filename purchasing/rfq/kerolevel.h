#pragma once
// The request-for-quotation letter: a filed request (kero, its job blocks
// kerofo and part lines keroal) or the editor's in-memory tables as an HTML
// letter of the letter builder, stored under letter type "ajanlatkero";
// one job block for other letters; viewing, mailing and the letters of a
// quote.

#include "framework/tervixformdevexunit.h"
#include "ui_kerolevel.h"

#include <QString>

#include <memory>

class TDataSet;
class TDataSource;
class TTervixLevel;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

namespace Kerolevel {

// The letter itself: head, blocks and parts datasets; with Mentes the
// builder is reset for "ajanlatkero" and the head's key and every row is stored.
void KeroLevelHTML(TTervixLevel& aLevel, TDataSet* aFej, TDataSet* aFo, bool Mentes, TDataSet* aAl);
// A filed letter, built for storing.
void KeroLevelTablabol(TTervixLevel& aLevel, int aKod);
// The editor's preview (nothing stored); the parts follow the block by themselves.
void KeroLevelMemoriabol(TTervixLevel& aLevel, TDataSet* aLevelRekord, TDataSet* aLevelfo, TDataSet* aLevelal);
// One job block as a plain inner table for another letter.
void KeroTetelHTML(TTervixLevel& aLevel, int aKerofoKod);
// The stored letter, built and stored first when none is stored.
QString KeroLevelSzoveg(int aKod);
void KeroLevelMegtekintes(int aKod);
bool KeroLevelEmailKuldes(int aKod, const QString& aNev, const QString& aEmail, int aPartner, const QString& aTargy);
void KeroLevelekMegnyitas(int aAjanlat);

}  // namespace Kerolevel

// The letters of one customer quote.
class TKerolevelForm : public TTervixDevExForm, public Ui::TKerolevelForm {
    Q_OBJECT
public:
    explicit TKerolevelForm(QObject* AOwner = nullptr);
    ~TKerolevelForm() override;

    TTervixQuery* Levelek;
    TDataSource* dsLevelek;
    TcxGridDBTableView* tvLevelek;

    void BitBtn2Click();   // "Megnéz"
    void Button1Click();   // "E-mail"
    // The outgoing mails of the current letter (record type "ARK").
    void btnKimenoEmailListaClick();
};

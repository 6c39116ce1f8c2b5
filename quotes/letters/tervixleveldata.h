#pragma once
// The stored offer letter: its head (table level) and its items (levelfo)
// with each item's part rows, price lines, questions and material
// requirement; the routine that writes a letter's HTML through the letter
// builder, the view/print routine of a stored letter and the writer of the
// portal's direct-sending XML queue.

#include "framework/tervixquery.h"

#include <QString>

#include <functional>

class TDataSet;
class TTervixLevel;

// The items of one letter (parameter kod: the head's kod). The detail
// accessors reread their rows only when the current item has changed.
class TTervixLevelVerzio : public TTervixQuery {
    Q_OBJECT
public:
    explicit TTervixLevelVerzio(QObject* AOwner = nullptr);
    ~TTervixLevelVerzio() override;

    int daKod() const;
    TTervixQuery* dsLevelTag();
    TTervixQuery* dsLevelar();
    TTervixQuery* dsLevelKerdes();
    TTervixQuery* dsLevelAnyag();

private:
    TTervixQuery* Reszlet(TTervixQuery* Query);
    TTervixQuery* FdsLevelar = nullptr;
    TTervixQuery* FdsLeveltag = nullptr;
    TTervixQuery* FdsLevelKerdes = nullptr;
    TTervixQuery* FdsLevelAnyag = nullptr;
};

// One letter head (parameter kod).
class TTervixLeveldata : public TTervixQuery {
    Q_OBJECT
public:
    explicit TTervixLeveldata(QObject* AOwner = nullptr);
    ~TTervixLeveldata() override;

    int daKod() const;
    // The items of the current head, reread only when the head has changed.
    TTervixLevelVerzio* dsLevelVerzio();
    // Opens letter szam (the open query is kept when it already is on it).
    bool Megnyitas(int szam);
    bool Letezik() const;
    // Appends and posts an empty head; the letter is then open on its new kod.
    int UjLevel();

private:
    TTervixLevelVerzio* FdsLevelVerzio = nullptr;
};

namespace TervixLevelData {

// Letter type of the offer letters in table tervixlevel.
QString AjanlatLevelTipus();


// Shows (Nyomtatas false) or prints a stored letter; a letter never stored
// as HTML is generated first and stored.
void AjanlatiLevelMegtekintes(int LevelKod, bool Nyomtatas);

// Writes the HTML of a letter into the builder. Fej stands on the head,
// Verziok holds its items. When Verziok is a TTervixLevelVerzio the detail
// rows come from its accessors; otherwise Anyag, Arak and Tagok must follow
// the current item themselves. Reset replaces the stored rows of the letter.
// Escaping: fej, memo and vege of the head and memo of an item are HTML and
// go in as they are; every other value is escaped, and the parts of the
// mail order link are percent-encoded.
void LevelHTMLGeneralas(TTervixLevel* Level, TDataSet* Fej, TDataSet* Verziok, bool Reset, TDataSet* Anyag,
                        TDataSet* Arak, TDataSet* Tagok);

// The order link's mail address: address, subject and body percent-encoded.
QString MegrendelesMailto(const QString& Cim, const QString& Targy, const QString& Torzs);

// Appends one document to the portal's direct-sending queue; database
// errors are raised.
bool XmlDirektKuldesFelvetel(const QString& Url, const QString& XML, const QString& ObjAzo);

}  // namespace TervixLevelData

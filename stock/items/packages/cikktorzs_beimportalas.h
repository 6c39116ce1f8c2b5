#pragma once
// The item master import from the Axapta export: a tab-separated file of
// articles (29 required columns) creates the articles the register does not
// know yet, numbered from their three-level category path, and updates the
// mapped columns of the known ones, matched by the Axapta article number.
// The whole run is one transaction: a failure of the database stops it and
// leaves nothing written; a row refused for its data is undone alone and
// becomes a warning.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TKXTextDataObject;
class TTervixQuery;

class TAxCikkTorzsImporter : public QObject {
    Q_OBJECT
public:
    explicit TAxCikkTorzsImporter(QObject* AOwner = nullptr);
    ~TAxCikkTorzsImporter() override;

    // The columns every file must have, in the export's order.
    static const QStringList& Kotelezo_Oszlopok();

    QString ImportFileName;
    const QString& ProgressText() const { return FProgressText; }
    std::function<void(TAxCikkTorzsImporter* Sender)> OnProgress;

    // Loads and imports the file; on failure shows
    // "Importálási hiba. Hibaüzenet: " + the message and returns false.
    bool Start(int& vSorok, int& vIrt, QString& vFigyelmeztetesek);
    // The same, raising the failure instead of showing it.
    void Importalas(int& vSorok, int& vIrt, QString& vFigyelmeztetesek);

private:
    void Progress(const QString& Szoveg);
    void Betoltes();
    void Sor_Importalasa(int i);
    QString Cikkszam_Generalas(const QString& Al1, const QString& Al2, const QString& Al3);
    int Csoport(int Szint, int Focsoport, const QString& Nev);
    void Figyelmeztetes(const QString& Kulso, const QString& Szoveg, const QString& Hiba = QString());

    QString FProgressText;
    QString FFigyelmeztetesek;
    int FSorok = 0, FIrt = 0;
    std::unique_ptr<TKXTextDataObject> FAdat;
    TTervixQuery *qCikk = nullptr, *qKateg = nullptr;
};

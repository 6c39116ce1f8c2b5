#pragma once
// The folder an offline (batch) barcode scanner leaves its text files in:
// where it is (per user), which files count (".txt" directly in the
// folder, under 4096 bytes), reading their barcode lines, and archiving
// read files under Archive/YYMMDD/ of their folder. Also the folder field
// with its three buttons that the reading forms put beside their memo.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class TButton;

class Tdm_Vonalkod_Beolvasas_Offline_Eszkozrol : public QObject {
    Q_OBJECT
public:
    explicit Tdm_Vonalkod_Beolvasas_Offline_Eszkozrol(QObject* AOwner = nullptr);
    ~Tdm_Vonalkod_Beolvasas_Offline_Eszkozrol() override;

    QString Offline_Leolvaso_MAPPA() const;
    void Az_Offline_Leolvaso_MAPPA_Legyen(const QString& aMappa);
    // The folder dialog; on OK the folder is stored.
    bool Offline_Mappa_Beallitasa();
    // The scanner files of the stored folder, by name.
    QStringList Offline_Leolvaso_MAPPA_Fajlok() const;
    // The barcode lines of every scanner file; false with the error text
    // when the folder is missing or nothing was read.
    bool Offline_Mappa_Feldolgozasa(QStringList& vVonalkodok, QString& vHiba);
    // Moves every scanner file into the archive; stops at the first
    // failure, whose text is added to vHiba.
    void Offline_Mappa_Fajlok_Archivalasa(QString& vHiba);

    // Whether a trimmed line is a barcode of the scanner.
    static bool Vonalkod_Sor(const QString& aSor);
    // Moves a file; across file systems by copy and remove. False with the
    // system's error text.
    static bool Fajl_Athelyezese(const QString& aForras, const QString& aCel, QString& vHiba);
};

// The folder field with its buttons, bound to a memo of barcodes.
class TcxVODMButtonEdit : public QWidget {
    Q_OBJECT
public:
    explicit TcxVODMButtonEdit(QWidget* parent = nullptr);
    ~TcxVODMButtonEdit() override;

    QPlainTextEdit* VonalKodMemo = nullptr;
    QLineEdit* edMappa = nullptr;
    TButton *btnArchivalas = nullptr, *btnBeolvasas = nullptr, *btnMappa = nullptr;

    // "Az előző fájlok törlése", "Fájlok beolvasása", "Mappa beállítása".
    void btnArchivalasClick();
    void btnBeolvasasClick();
    void btnMappaClick();
};

namespace Vonalkod_Beolvasas_Offline_Eszkozrol {

Tdm_Vonalkod_Beolvasas_Offline_Eszkozrol* Peldany();
// Archives and shows the errors in the error box when there are any.
void Offline_Fajlok_Archivalasa_Uzenettel();
// Puts the folder field captioned "Offline mappa:" into the container.
TcxVODMButtonEdit* Offline_Mappa_Szerkeszto_Letrehozasa(QWidget* aOwner, QPlainTextEdit* aMemo, QWidget* aHely);

}  // namespace Vonalkod_Beolvasas_Offline_Eszkozrol

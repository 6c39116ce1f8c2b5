#pragma once
// "Vonalkódok": the sheet of command barcodes for the picking scanners.
// Each entry is a code, "=" and a caption; the code is printed as a Code 128
// symbol over the band's width with its caption centred under it.

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

class TClientDataSet;
class TQuickRep;

class Tqrp_KomissioVonalkodok : public QObject {
    Q_OBJECT
public:
    explicit Tqrp_KomissioVonalkodok(QObject* AOwner = nullptr);
    ~Tqrp_KomissioVonalkodok() override;

    TClientDataSet* c;   // kod, felirat: one row per band
    TQuickRep* Report;

    void Feltoltes(const QList<QPair<QString, QString>>& aBejegyzesek);
};

namespace qrpKomissioVonalkodok {

// The entries of the sheet (code, caption): without a list the default
// commands; given entries trimmed, empty ones skipped, one without "=" is
// its own caption.
QList<QPair<QString, QString>> Bejegyzesek(const QStringList* aLista);
// The sheet in the modal preview.
void KomissioVonalkodokNyomtatasa(const QStringList* aLista);

}  // namespace qrpKomissioVonalkodok

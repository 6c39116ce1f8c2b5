#pragma once
// The putaway list and the retrieval list: their SELECT over the open
// plans, their windows (the shared result window with an operations menu)
// and the operations on the selected rows.

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

class TDataSet;
class TcxStyle;

namespace MagasRaktarListak {

// The open putaway (aBetarolas) or retrieval plans with their element,
// store, location and the display columns of the list.
QString MozgasTervListaSQL(bool aBetarolas);
// Opens the list in its window (modal); the window's operations act on it.
void mrBetarolasiLista(QObject* aOwner);
void mrKitarolasiLista(QObject* aOwner);
// The captions and hidden columns of the list's fields.
void MozgasTervListaMezok(TDataSet* aLista, bool aBetarolas);

// The values of a field in the selected rows of the list's window; the
// current row's when the data set is shown in no window.
QList<QVariant> KijeloltErtekek(TDataSet* aLista, const QString& aMezo);

// The operations of the list windows (Sender: the list's data set).
void _Athelyezes(QObject* Sender);
void _BetarolasiListabolTorol(QObject* Sender);
void _KitarolasiListabolTorol(QObject* Sender);
void _CikkszamVagolapra(QObject* Sender);
void _CsomagszamVagolapra(QObject* Sender);
// The label of a raw-material row's package; other rows print nothing.
void _CsomagCimke(QObject* Sender);
void _KitarolasSOS(QObject* Sender);
void _KitarolasDatum(QObject* Sender);
void _ProbaBetarolas(QObject* Sender);
void _ProbaBetarolasLista(QObject* Sender);

// The skin's style of that name as a grid style, one object per name owned
// by aGazda (the grid view).
TcxStyle* SkinStilus(QObject* aGazda, const QString& aNev);

// The skin style of a retrieval row: a location mismatch, then a transfer,
// then urgency; on the FIFO installations a LIFO store's row is yellow.
QString KitarolasiSorStilusa(const QString& aRakhelyHiba, const QString& aAtraktarba, bool aSos, const QVariant& aFifo,
                             bool aFifoTelepites);

}  // namespace MagasRaktarListak

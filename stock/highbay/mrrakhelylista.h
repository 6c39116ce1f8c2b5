#pragma once
// The location list of the automatic stores and the operations on the
// selected locations: blocking and releasing them, their element type and
// category, everything stored on them onto the retrieval list, the labels
// of their packages; the contents query of one location.

#include <QObject>
#include <QString>

class TDataSet;

namespace MRRakhelyLista {

// The live active locations of the automatic stores (aRaktar above 0: of
// that store, bound as :raktar) with their fill figures.
QString mrRakhelyListaSQL(int aRaktar);
// The list in the shared result window (modal).
void mrRakhelyListaMutatasa(QObject* aOwner, int aRaktar);
// The captions and hidden fields of the list.
void mrRakhelyListaMezok(TDataSet* aLista);
// The contents of the location bound as :rakhely, one row per stored element.
QString mrRakhelyTartalomSQL();

// The elements stored on a location in the shared result window, with
// their operations; says so when there are none.
void RakhelyTaroltElemeiMutatasa(int aRakhely, QObject* aOwner);

// The operations of the list (Sender: the list's data set).
void _RakhelyenTaroltElemek(QObject* Sender);
void _RakhelyenModositas(QObject* Sender);
// The location named in a dialog (trimmed, upper-cased, at most 20
// characters) in the location editor; an unknown name is said.
void _RakhelyBekerModositas(QObject* Sender);
void _RakhelyekTiltasa(QObject* Sender);
void _RakhelyekFeloldasa(QObject* Sender);
void _RakhelyekTipusallitasa(QObject* Sender);
void _RakhelyekKategoriaallitasa(QObject* Sender);
void _RakhelyekMindentKitarolasiListara(QObject* Sender);
void _RakhelyCimkek(QObject* Sender);

}  // namespace MRRakhelyLista

#pragma once
// The overview lists of the automatic stores: the current stock with its
// storage days and running cost, the elements below their expected stock,
// the raw-material packages outside every store and list, and the stored
// packages of one article; with their operations.

#include <QObject>
#include <QString>

namespace MagasRaktarKeszlet {

QString KeszletListaSQL();
QString FeltoltendoCikkekSQL();
QString RaktaronKivuliCsomagokSQL();
// The stored packages of the article :cikk of element type aTipus; empty
// for a type that has no package table.
QString CikkCsomagokSQL(int aTipus);

void mrRaktarKeszletLista(QObject* aOwner);
void mrFeltoltendoCikkekLista(QObject* aOwner);
void mrRaktaronKivuliCsomagLista(QObject* aOwner);

// Operations (Sender: the list's data set). "Cikk adatok...": a raw
// material opens the stock-items register, finished goods their card
// (FinishedGoodsHooks.KaruCikkKartyaProc); saved, the list is refreshed.
void _mrCikkReszletek(QObject* Sender);
void _mrCikk_KeszletElvarasok(QObject* Sender);
void _mrCikk_KeszletLista(QObject* Sender);
void _mrCsomagAttarolas(QObject* Sender);
// "Betárolási listához ad" of the outside-store list: the putaway entry of
// the current package with nothing preset; saved, the list is refreshed.
void _mrBetarolasiListahozAd(QObject* Sender);

}  // namespace MagasRaktarKeszlet

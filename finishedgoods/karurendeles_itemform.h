#pragma once
// The user transitions of a finished-goods customer order: customer
// acceptance of an offer, release and approval and their revocations. Each
// checks its right, the order's state under the head row's lock, asks its
// question, and writes the head, its history, the lines and the dispatch row
// in one transaction.

class QWidget;

namespace karurendeles_itemform {

bool KaruRendeles_UgyfelElfogadta(int aKod, QWidget* aOwner = nullptr);
bool KaruRendeles_Engedelyezes(int aKod, QWidget* aOwner = nullptr);
bool KaruRendeles_EngedelyezesVisszavonas(int aKod, QWidget* aOwner = nullptr);
bool KaruRendeles_Jovahagyas(int aKod, QWidget* aOwner = nullptr);
bool KaruRendeles_JovahagyasVisszavonas(int aKod, QWidget* aOwner = nullptr);
// The vehicle of the order's dispatch row; 0 when it has none.
int KaruRendeles_DiszpoAuto(int aKod);

}  // namespace karurendeles_itemform

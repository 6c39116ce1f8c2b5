/*
 * Anchors the shared client data set class; construction only passes the owner on.
 */
#include "framework/tervixcds.h"

TTervixClientDataSet::TTervixClientDataSet(QObject* AOwner) : TKXClientDataSet(AOwner) {}

TTervixClientDataSet::~TTervixClientDataSet() = default;

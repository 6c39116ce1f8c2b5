/*
 * Defines the callback slots through which other windows reach the CRM entries and a record's
 * internal messages. They start empty, and calling an empty std::function throws
 * std::bad_function_call, so a caller has to test the slot first.
 */
#include "partners/crmkapcsolat.h"

namespace CrmKapcsolat {

std::function<bool(int, int, int, const QString&, const QString&, const QString&, int, const QString&, const QString&,
                   int)>
    UjCRMBejegyzesProc;
std::function<bool(int)> CRMBejegyzesModositasProc;
std::function<void(int, const QString&)> CRMEsemenyekMegnyitasProc;
std::function<QWidget*(int, QWidget*)> CRMListaBeagyazasProc;
std::function<void(QWidget*, const QString&, int, int)> SetCRMFormProc;
std::function<void(QWidget*, std::function<void(int)>)> CRMSzamValtozottProc;
std::function<void(const QString&, const QString&)> TaskaUzenetekMegnyitasProc;
std::function<QWidget*(const QString&, QWidget*)> TaskaUzenetekBeagyazasProc;
std::function<void(QWidget*, const QString&)> SetUzenetProc;

}  // namespace CrmKapcsolat

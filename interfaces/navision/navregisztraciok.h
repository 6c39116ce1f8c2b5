#pragma once
// The registrations of the customer's NAV web services: ten pages and the
// codeunit Inteface_Functions, document style with wrapped parameters, each
// page in its own namespace ("urn:microsoft-dynamics-schemas/page/" and the
// page name in lower case), the SOAP action the namespace, ":" and the
// operation. Every record member is optional: only the members a caller set
// (or an answer carried) go out, so a record read and sent back with Update
// carries what NAV gave plus what was changed. Made once, on first use.

#include "interfaces/soap/soapregistry.h"

#include <QString>
#include <QStringList>

namespace navregisztraciok {

inline constexpr const char* PageNamespacePrefix = "urn:microsoft-dynamics-schemas/page/";
inline constexpr const char* CodeunitNamespace = "urn:microsoft-dynamics-schemas/codeunit/Inteface_Functions";

// The pages by their record names: WS_Item, ItemLocation, WS_Customer,
// WS_Job, WS_Job_Movement, WS_Tervix_Material_Request, WS_ProductCategories,
// WS_JobEntry, WS_PaymentInformation, WS_Location. Raises for another name.
const TSoapInterfaceReg& Page(const QString& Name);
const QStringList& PageNames();
const TSoapInterfaceReg& Inteface_Functions();

// The values of the page's field enumeration (P_Fields): its record's
// members without Key, in record order, by their program names.
QStringList FieldValues(const QString& PageName);
// A filter record (P_Filter) on a field given by its program name: the field
// goes out by its wire name (Name_ as "Name"). Raises for a field the page
// does not have.
TSoapRecord Filter(const QString& PageName, const QString& Field, const QString& Criteria);

// The two enumerations that share the XML name Entry_Type, each in its own
// page's namespace: the item-ledger kinds of ItemLocation and the movement
// kinds of WS_Job_Movement. And Document_Type / Initial_Document_Type of
// WS_PaymentInformation.
const QStringList& ItemLocationEntryTypes();
const QStringList& JobMovementEntryTypes();
const QStringList& PaymentDocumentTypes();
// The value's place in its enumeration (from 0); -1 for an unknown name.
int EnumIndex(const QStringList& Values, const QString& Name);

}  // namespace navregisztraciok

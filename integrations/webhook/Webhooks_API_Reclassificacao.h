#pragma once
// Posts the reclassification of one business document (a production order "OP", an
// entry invoice "NF", a load "FAT", a deboning production order "EP") to the webhook
// service: which product became which, in which warehouse, with quantity and weight.

#include "integrations/webhook/IReclassificacao.h"
#include "platform/db/Query.h"
#include "platform/json/Json.h"

#include <QString>

namespace talvo::integrations {

class TReclassificacao : public IReclassificacao {
public:
    TReclassificacao();

    // "OK" when delivered or when there is nothing to deliver (the service has no
    // "Reclassificacao" resource, or the document has no reclassification of that kind);
    // otherwise the text to show. Only a failure to reach the database while the
    // connection is set up is raised.
    QString Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao,
                                 const QString& ATipoReclassificacao, const QString& AJsonRetorno) override;

    db::Query TReclassificacao_;      // the document: company, date, document text
    db::Query TItemReclassificacao;   // origin and destination products with quantity and weight
};

// The current row as the webhook's data model writes it: one pair per column under its
// lower-case name; text as a string (null: ""), numbers as numbers (null: 0), date-times
// as "yyyy-mm-dd hh:nn:ss" and dates as "yyyy-mm-dd" (null: null).
json::Json LinhaJson(const db::DataSet& linha);

} // namespace talvo::integrations

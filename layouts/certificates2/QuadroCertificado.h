#pragma once
// The blocks the certificate layouts of the host's window share: the billing-method
// switch, the edible query, the document type, the batch stamping and the date line.

#include "platform/plugin/PrintForm.h"

#include <QDate>
#include <QString>

namespace talvo::db {
class Database;
}
namespace talvo::textprint {
class TRDprint;
}

namespace talvo::layouts::certificados2 {

// The configuration's calculo_faturamento is "METODO_C"; null or anything else is not.
bool metodoC();

// COMESTIVEL of the first product of one order's invoices, or of the orders under key 0.
// No product: the message and a silent abort.
// `programa` ("/*PRG# 8273*/") goes after the SELECT; empty: none.
int comestivelDoPedido(int sequencialPedido, const QString& programa = {});
int comestivelDosPedidos(const QString& programa);

// "G" for the transit guide (item 0 of VuvoduRadioGroup1), "C" otherwise.
QString tipoDocumento(const plugin::PrintForm& janela);

// Stamps the batches of the certified orders with the window's document. The stamps of
// one run stand or fall together: without a transaction of the host's, the run opens
// one, concluir() commits it and a run that ends otherwise rolls it back.
class CarimboLotes {
public:
    // `programa` is the block's comment ("/*PRG# 6111*/"; empty: none); `noUpdate` puts
    // it in the UPDATE line too.
    CarimboLotes(plugin::PrintForm& janela, const QString& programa, bool noUpdate = false);
    ~CarimboLotes();
    CarimboLotes(const CarimboLotes&) = delete;
    CarimboLotes& operator=(const CarimboLotes&) = delete;

    // The batches of one order's product (the large layouts, per item row).
    void porLinha(int sequencialPedido, int sequencialProduto);
    // The batches of every order under key 0 (the small layouts, once).
    void umaVez();
    void concluir();

private:
    void executa(const QStringList& selecao, int pedido, int produto, bool porPedido);

    plugin::PrintForm& janela_;
    QString programa_;
    bool noUpdate_;
    db::Database* banco_ = nullptr;
    bool propria_ = false;
};

// Day "DD", month in words and year of a date line.
QString diaData(const QDate& d);
QString mesData(const QDate& d);
QString anoData(const QDate& d, bool quatroDigitos);

} // namespace talvo::layouts::certificados2

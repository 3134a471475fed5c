#pragma once
// Contexts that plug-in windows read from host windows the plug-in never creates
// (the billing window's load, the goods-return window, the order history, the
// certificate window). The host fills them and registers them here; the plug-ins
// find them through the same shared library. Each is empty until the windows that
// read it are built; they add their fields.

#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace talvo::db {
class Database;
}

namespace talvo::plugin {

// The billing window's load: the load and company rows it has current, read by field
// name (lower case), the connection of the load row, and two switches of the window.
class BillingContext {
public:
    virtual ~BillingContext() = default;

    // Fields read: sequencial_romaneio, marchant (> 0: a cattle dealer's load),
    // distribuir ("C": a distribution load), codigo_empresa, frete.
    QVariantMap romaneio;
    // Field read: codigo_empresa (the company that numbers the notes).
    QVariantMap empresa;
    db::Database* database = nullptr;
    int adicionarBloqueado = 0;             // 1: no notes added on meat-plant companies
    bool permiteExcluirDistribuido = false; // deleting a note of a load already distributed

    QVariant campoRomaneio(const QString& nome) const { return romaneio.value(nome.toLower()); }
    QVariant campoEmpresa(const QString& nome) const { return empresa.value(nome.toLower()); }
};

class GoodsReturnContext {
public:
    virtual ~GoodsReturnContext() = default;
};

class OrderHistoryContext {
public:
    virtual ~OrderHistoryContext() = default;
};

class CertificateContext {
public:
    virtual ~CertificateContext() = default;
};

// What the host has registered; a null member means the host window is not open.
struct HostContexts {
    BillingContext* billing = nullptr;
    GoodsReturnContext* goodsReturn = nullptr;
    OrderHistoryContext* orderHistory = nullptr;
    CertificateContext* certificate = nullptr;
};

HostContexts& hostContexts();

} // namespace talvo::plugin

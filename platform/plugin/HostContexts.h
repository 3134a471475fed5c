#pragma once
// Contexts that plug-in windows read from host windows the plug-in never creates
// (the billing window's load, the goods-return window, the order history, the
// certificate window). The host fills them and registers them here; the plug-ins
// find them through the same shared library. Each is empty until the windows that
// read it are built; they add their fields.

namespace talvo::plugin {

class BillingContext {
public:
    virtual ~BillingContext() = default;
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

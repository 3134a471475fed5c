#pragma once
// The item windows of the invoice detail window: one per item list (sale items of an
// invoiced order, stand-alone items, material returns, cattle returns). Each edits the
// current row of the detail window's dataset in place and saves it with the
// framework's Grava; the detail window makes each once through the maker its kind
// registers and releases it with itself. Without a maker the list's "&Modifica"
// opens nothing.

#include "framework/C_DetailGrid5.h"

#include <functional>

namespace talvo::invoice_maintenance {

class TF_NotasFiscaisDetalhe;

class TF_ItemNotaFiscalDetalhe : public framework::TF_DetailGrid5 {
    Q_OBJECT
public:
    using framework::TF_DetailGrid5::TF_DetailGrid5;

    // The DIEF operation list for the item's operation and local-operation type and the
    // tax value that just changed (sale, stand-alone and return windows).
    virtual void configurarDief(const QString& p_operacao, const QString& p_localOperacao, double p_valorImposto)
    {
        Q_UNUSED(p_operacao);
        Q_UNUSED(p_localOperacao);
        Q_UNUSED(p_valorImposto);
    }
    // The nature-of-operation field of the window, where a refused nature sends the
    // focus (stand-alone window); nullptr when it has none.
    virtual QWidget* campoNaturezaOperacao() { return nullptr; }
    // What that field shows.
    virtual QString textoNaturezaOperacao() { return QString(); }

    // Return window: whether the return reverses an undue debit (the invoice's flag).
    int Gera_Estorno_Debito_Indevido_Devolucao = 0;
};

enum class ListaItensNota { Faturamento, Avulsa, Devolucao, Gado };

using FabricaItemNotaFiscal = std::function<TF_ItemNotaFiscalDetalhe*(TF_NotasFiscaisDetalhe* detalhe)>;

// The maker of one list's item window, filled by the library that holds the window.
FabricaItemNotaFiscal& FabricaItensNotaFiscal(ListaItensNota lista);

} // namespace talvo::invoice_maintenance

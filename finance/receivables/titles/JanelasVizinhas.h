#pragma once
// What the titles window and its editor read of windows of other areas: the
// invoiced-notes window (F_Nota_Faturada), the invoicing detail window
// (F_Faturamento_Nota_Saida), the stand-alone invoice window (F_Nota_Avulsa) and
// the goods-return wizard. Those windows register themselves here while they exist
// (constructor and destructor); a window absent leaves its entry empty. Tests set
// the entries directly.

#include <functional>
#include <utility>

namespace talvo::finance {

// The current row of a note window's query, as the record rules read it.
struct NotaCorrente {
    double sequencial_nota_saida = 0;
    double sequencial_pedido = 0;
};

// The goods-return wizard that drives a titles window: the flag it sets on itself
// before it starts a new title through it.
class AssistenteDevolucao {
public:
    virtual ~AssistenteDevolucao() = default;
    virtual bool titulo_devolucao() const = 0;
};

struct JanelasVizinhas {
    // F_Nota_Faturada: present while set; its Q_Nota_Fiscal's current row.
    std::function<NotaCorrente()> F_Nota_Faturada;
    // F_Faturamento_Nota_Saida: only its presence is read.
    bool F_Faturamento_Nota_Saida = false;
    // F_Nota_Avulsa: present while set; its Q_Nota_Saida's current row (no order).
    std::function<NotaCorrente()> F_Nota_Avulsa;
    // The wizard instance that exists, if any; the editor never makes one.
    AssistenteDevolucao* F_DevolucaoMercadoriaAssistente = nullptr;
};

// The one registry of the plug-in.
JanelasVizinhas& Vizinhas();

// Sets one entry of the registry while it lives and then puts back what was there: a
// window that opens another one to act for it is its neighbour only meanwhile.
template <typename Entrada>
class VizinhaEnquanto {
public:
    VizinhaEnquanto(Entrada& entrada, Entrada valor) : entrada_(entrada), antes_(std::move(entrada))
    {
        entrada_ = std::move(valor);
    }
    ~VizinhaEnquanto() { entrada_ = std::move(antes_); }
    VizinhaEnquanto(const VizinhaEnquanto&) = delete;
    VizinhaEnquanto& operator=(const VizinhaEnquanto&) = delete;

private:
    Entrada& entrada_;
    Entrada antes_;
};

} // namespace talvo::finance

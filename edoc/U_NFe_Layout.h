#pragma once
// The NF-e emitter's text import layout: one record per line, tag first, every
// field followed by "|", lines ending with a single CR. The queries format the
// values; the writer only places them. Widget-free, so it is tested on plain rows.

#include <QHash>
#include <QList>
#include <QString>

namespace talvo::edoc {

// One row of a query, looked up by column name whatever its case; a column the
// row does not have reads as an empty field.
class RegistroNFe {
public:
    RegistroNFe() = default;
    RegistroNFe(std::initializer_list<std::pair<QString, QString>> campos);
    void define(const QString& coluna, const QString& valor);
    QString operator[](const QString& coluna) const;
    bool contem(const QString& coluna) const;

private:
    QHash<QString, QString> campos_;
};

struct NotaNFeDados {
    RegistroNFe cabecalho;           // Q_NF
    QList<RegistroNFe> itens;        // Q_NFItem, in its order
    QList<RegistroNFe> referencias;  // Q_NF_Referenciadas ("A", "DE", "DS")
    QList<RegistroNFe> titulos;      // Q_Titulo ("F", "A")
};

// A note's text, or the situation the layout has no record for. Such a note is
// left out whole: writing its first fields alone would glue the next record on.
struct TextoNotaNFe {
    QString texto;
    QString situacaoDesconhecida;  // e.g. "CST 35 (item 2)"
    bool ok() const { return situacaoDesconhecida.isEmpty(); }
};

// Records "A" to "Z" of one note (without the archive's first line), accents
// removed. `numero` is the NF-e number the window chose; `infAdicional` the extra
// information appended to infCpl.
TextoNotaNFe MontaTextoNotaNFe(const NotaNFeDados& nota, const QString& tpnf, qint64 numero,
                               const QString& infAdicional);

// "NOTA FISCAL|" + quantity + "|" + CR: the first line of a file or of an archived note.
QString CabecalhoArquivoNFe(int quantidadeNotas);

} // namespace talvo::edoc

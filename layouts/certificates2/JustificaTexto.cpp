#include "layouts/certificates2/JustificaTexto.h"

namespace talvo::layouts::certificados2 {

QString JustificaTexto(const QString& texto, int tamanho)
{
    if (texto.size() >= tamanho)
        return texto.left(tamanho);
    if (!texto.contains(u' '))
        return texto;
    QString r = texto;
    qsizetype busca = 0; // where the next blank is looked for, from 0
    for (qsizetype falta = tamanho - texto.size(); falta > 0; --falta) {
        const qsizetype p = r.indexOf(u' ', busca);
        if (p >= 0) {
            r.insert(p + 1, u' ');
            busca = p + 2;
        } else {
            // Past the last gap: the rest piles up where the search stopped.
            r.insert(busca, u' ');
            ++busca;
        }
    }
    return r;
}

} // namespace talvo::layouts::certificados2

/*
 * Implements the put area over tampon_. Characters fill it until overflow or sync calls Vide,
 * which hands the filled part to the device in one write, adds it to ecrits_ and resets the put
 * area. After a failed write, echec_ blocks every later write, so overflow returns eof and sync
 * returns -1.
 */
#include "ui/document/TamponFichier.h"

#include <QIODevice>

#include <algorithm>

TamponFichier::TamponFichier(QIODevice& device, std::size_t taille)
    : device_(device), tampon_(std::max<std::size_t>(taille, 1))
{
    setp(tampon_.data(), tampon_.data() + tampon_.size());
}

bool TamponFichier::Vide()
{
    const qint64 n = pptr() - pbase();
    // Nothing is pending, or the buffer has already failed: no write is tried.
    if (echec_ || n == 0)
        return !echec_;
    if (device_.write(pbase(), n) != n)
        echec_ = true;
    else
        ecrits_ += n;
    setp(tampon_.data(), tampon_.data() + tampon_.size());
    return !echec_;
}

TamponFichier::int_type TamponFichier::overflow(int_type ch)
{
    if (!Vide())
        return traits_type::eof();
    if (traits_type::eq_int_type(ch, traits_type::eof()))
        return traits_type::not_eof(ch);
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
    return ch;
}

int TamponFichier::sync() { return Vide() ? 0 : -1; }

TamponFichier::pos_type TamponFichier::seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which)
{
    if (off != 0 || dir != std::ios_base::cur || !(which & std::ios_base::out) || echec_)
        return pos_type(off_type(-1));
    // Bytes already written plus bytes pending: 1048576 flushed and 100 buffered give 1048676, so
    // tellp works without seeking.
    return pos_type(ecrits_ + (pptr() - pbase()));
}

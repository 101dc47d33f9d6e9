// What a window offers the ask-a-number dialog: the dialog hands it the
// accepted number. The document window implements it (its Reponse opens the
// detail window of element n).
#pragma once

#include <cstdint>

class FDemandeNumClient {
public:
    virtual void Reponse(std::int64_t n) = 0;

protected:
    ~FDemandeNumClient() = default;
};

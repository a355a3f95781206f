#pragma once
// The variants that do not run on Android; each differs from its base only as noted.

#include "core/platform.h"

namespace core {

class PlatformIPad : public Platform {
public:
    // Seasons count from August 2020.
    int GetSeasonNumber() const override;
};

class PlatformIPadDebug : public PlatformIPad {
public:
    void Init(SimpleCallback callback) override;
    // The field's text followed by "$".
    std::string GetPriceString(const engine::Json& n, const std::string& fieldName,
                               bool shorter) const override;
};

class PlatformIPhone : public PlatformIPad {};
class PlatformIPhoneDebug : public PlatformIPhone {};

class PlatformOdnoklassniki : public Platform {
public:
    void Init(SimpleCallback callback) override;
};

class PlatformOdnoklassnikiDebug : public PlatformOdnoklassniki {
public:
    void Init(SimpleCallback callback) override;
};

class PlatformStandalone : public Platform {
public:
    void Init(SimpleCallback callback) override;
    bool IsDeveloper() const override { return true; }
};

class PlatformWGL : public Platform {};

}  // namespace core

// exceptions.h - the exception hierarchy; every class knows its own name.
#pragma once

#include <exception>
#include <string>

namespace vyn {

/// Root of every failure the program raises. `ClassName` is the class's own
/// name ("EConvertError"), used by messages such as "%0s in %0s".
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const noexcept { return message_; }
    void SetMessage(std::string message) { message_ = std::move(message); }
    virtual const char* ClassName() const noexcept { return "Exception"; }

private:
    std::string message_;
};

// Declares an exception class `Name` deriving from `Base`.
#define VYN_EXCEPTION(Name, Base)                                                  \
    class Name : public Base {                                                     \
    public:                                                                        \
        using Base::Base;                                                          \
        const char* ClassName() const noexcept override { return #Name; }          \
    }

VYN_EXCEPTION(EConvertError, Exception);
VYN_EXCEPTION(EPropertyError, Exception);
VYN_EXCEPTION(EPropertyConvertError, Exception);
VYN_EXCEPTION(EListError, Exception);
VYN_EXCEPTION(EStringListError, EListError);
VYN_EXCEPTION(EStreamError, Exception);
VYN_EXCEPTION(EReadError, EStreamError);
VYN_EXCEPTION(EWriteError, EStreamError);
VYN_EXCEPTION(EFilerError, EStreamError);
VYN_EXCEPTION(EClassNotFound, EFilerError);
VYN_EXCEPTION(EFOpenError, EStreamError);
VYN_EXCEPTION(EFCreateError, EStreamError);
VYN_EXCEPTION(EInOutError, Exception);
VYN_EXCEPTION(EAbort, Exception);

// Framework failures.
VYN_EXCEPTION(EYarvException, Exception);
VYN_EXCEPTION(EItemIsNil, EYarvException);
VYN_EXCEPTION(EFileDoesNotExist, EYarvException);
VYN_EXCEPTION(EIDMismatch, EYarvException);
VYN_EXCEPTION(ECantAddSelf, EYarvException);
VYN_EXCEPTION(EInvalidFileSignature, EYarvException);
VYN_EXCEPTION(EInvalidFieldName, EYarvException);
VYN_EXCEPTION(EInvalidFieldValue, EYarvException);
VYN_EXCEPTION(EItemCountMismatch, EYarvException);

/// The class name of any exception: ours report their own, others "Exception".
inline const char* exceptionClassName(const std::exception& e) noexcept {
    if (auto* ours = dynamic_cast<const Exception*>(&e)) return ours->ClassName();
    return "Exception";
}

} // namespace vyn

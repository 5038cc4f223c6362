/*
 * Makes holders on a fresh thread, or inside a thread's existing apartment, and checks both the
 * factory they hand out and how COM stands once they are gone.
 */
#include "ui/ImagingFactoryHolder.h"

#include "imaging/ImagingFactory.h"

#include "platform/Com.h"

#include "support/ComThreads.h"

#include <gtest/gtest.h>

namespace {

using comthreads::RunOnFreshThread;

TEST(ImagingFactoryHolder, EachHolderMakesItsOwnFactoryAndGivesCOMBack)
{
    IImagingFactory* first = nullptr;
    IImagingFactory* second = nullptr;
    const HRESULT left = RunOnFreshThread([&] {
        CImagingFactoryHolder one;
        CImagingFactoryHolder two;
        first = one.GetFactory();
        second = two.GetFactory();
        EXPECT_NE(nullptr, first);
        EXPECT_NE(nullptr, second);
    });
    // Both lived at the same time, so their addresses must differ; the holders are gone by now,
    // and the pointers are only compared.
    EXPECT_NE(first, second);
    EXPECT_EQ(S_OK, left);
}

TEST(ImagingFactoryHolder, AFactoryThatCannotBeMadeGivesTheCOMUseBack)
{
    platform::RegisterComClass(CLSID_ImagingFactory, comthreads::RefuseToMakeAnObject);
    IImagingFactory* factory = nullptr;
    const HRESULT left = RunOnFreshThread([&] {
        CImagingFactoryHolder holder;
        factory = holder.GetFactory();
    });
    // Puts the working maker back before the checks, so that later tests can make a factory again.
    platform::RegisterComClass(CLSID_ImagingFactory, platform::CreateImagingFactory);
    EXPECT_EQ(nullptr, factory);
    EXPECT_EQ(S_OK, left);
}

TEST(ImagingFactoryHolder, COMThatCannotStartIsNotGivenBack)
{
    IImagingFactory* factory = nullptr;
    EXPECT_TRUE(comthreads::KeepsTheThreadsApartment([&] {
        CImagingFactoryHolder holder;
        factory = holder.GetFactory();
    }));
    EXPECT_EQ(nullptr, factory);
}

} // namespace

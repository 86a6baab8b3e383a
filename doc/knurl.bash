# bash completion for knurl: its options, and the units and values they take,
# after a blank ("--dp 96") or an equals sign ("--dp=96").
_knurl()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    # bash splits "--dp=9" at the "=" (it is in COMP_WORDBREAKS): the option
    # stands before the "=", and the value is completed on its own.
    if [[ $cur == = ]]; then
        cur=
    elif [[ $prev == = && $COMP_CWORD -ge 2 ]]; then
        prev=${COMP_WORDS[COMP_CWORD-2]}
    fi
    case $prev in
        --dp) COMPREPLY=($(compgen -W "64 96 128 160" -- "$cur")); return ;;
        --pitch) COMPREPLY=($(compgen -W "0.5mm 0.6mm 0.8mm 1mm 1.2mm 1.6mm" -- "$cur")); return ;;
        --helix|--swivel) COMPREPLY=($(compgen -W "0 30" -- "$cur")); return ;;
        --tol) COMPREPLY=($(compgen -W "10%" -- "$cur")); return ;;
        --wheel|--teeth|--tpi|--range|--growth|--allow|--which|--crests|--spacing|--over) return ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "--wheel --teeth --tpi --dp --pitch --helix --swivel --allow --range --growth --tol --which --identify --crests --spacing --over --in --mm --help --version" -- "$cur"))
    fi
}
complete -F _knurl knurl
